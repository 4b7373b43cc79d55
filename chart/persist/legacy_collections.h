#pragma once

class clsChartModel;
class clsXML;
class iTimetableTarget;

// Reads the collections of a legacy document into the (cleared) model and the target's views: styles, row headings,
// rows with their row values, layers, Gantt items, time blocks and views with their notches.
// Objects go through their public setters and stay changed, so the next save writes them all.
// A failure that stops the import is thrown as ChartError; what was appended stays.
void readLegacyCollections(clsXML &xml, clsChartModel &model, iTimetableTarget &target);
