#pragma once

#include <QString>

class QPrinter;

// The filter of the PDF files the planner prints into.
[[nodiscard]] QString PdfFilter();

// A print into a file named without a suffix (typed in the print dialog of a preview) goes to
// that name with ".pdf", as the save dialogs name it.
void AddPdfSuffix(QPrinter &printer);
