#pragma once

class TavoraChartCtl;
class clsXML;

// Reads the collections of a legacy document into the (cleared) chart: styles, row headings,
// rows with their row values, layers, Gantt items, time blocks and views with their notches.
// Objects go through their public setters and stay changed, so the next save writes them all.
// A failure that stops the import is thrown as ChartError; what was appended stays.
void readLegacyCollections(clsXML &xml, TavoraChartCtl &control);
