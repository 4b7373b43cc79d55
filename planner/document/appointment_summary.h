#pragma once

class clsGanttItem;
class QString;

// The text that sums up an appointment: its dates and times, its duration in parentheses, its
// caption, text and tasks, and "(P) " / "(S) " in front when it has a picture file or belongs to
// a series. The chart's tool tip over an appointment shows it; lines end with CR LF.
[[nodiscard]] QString AppointmentSummaryText(const clsGanttItem &item);
