/*
 * Gives the PDF filter and makes sure printed PDF files carry their suffix.
 */
#include "common/print_file.h"

#include "prompts/dialogs.h"

#include <QPrinter>

QString PdfFilter()
{
    return QStringLiteral("PDF files (*.pdf)");
}

void AddPdfSuffix(QPrinter &printer)
{
    const QString typed = printer.outputFileName();
    // A print to paper, or to a file with no name, leaves the printer as it is.
    if (printer.outputFormat() != QPrinter::PdfFormat || typed.isEmpty())
        return;
    const QString named = WithFilterSuffix(typed, PdfFilter(), filterSuffix(PdfFilter()));
    if (named != typed)
        printer.setOutputFileName(named);
}
