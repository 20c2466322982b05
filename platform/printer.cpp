/*
 * Prints an image of a window either on the system's default printer or, once a test has set a
 * file namer, into a PDF file. PrintForm grabs the window, picks the destination, applies the
 * orientation kept in the Printer object, and draws the image scaled to the page. It then checks
 * the painter and the printer state and, for a real printer only, what the print service said
 * about the job. The file namer is a function-local static that both SetPrintToFile and PrintForm
 * reach through FileNamer, and DefaultPrinter hands out a single static Printer.
 */
#include "platform/printer.h"

#include "platform/message_box.h"
#include "platform/print_service.h"

#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

PrintFileNamer& FileNamer()
{
    // An empty function means the real default printer; it stays set for every later job until
    // SetPrintToFile replaces it.
    static PrintFileNamer namer;
    return namer;
}

void ReportPrintFailure(const QString& printer, const QString& why)
{
    ShowErrorMessage(QStringLiteral("The window could not be printed on %1: %2").arg(printer, why));
}

}  // namespace

void Printer::SetOrientation(short value)
{
    // Only 1 and 2 pass; for example 0 throws and leaves the previous orientation in place.
    if (value != kPortrait && value != kLandscape)
        throw std::invalid_argument("The printer orientation " + std::to_string(value) +
                                    " is invalid: 1 is portrait, 2 landscape.");
    orientation_ = value;
}

bool Printer::PrintForm(QWidget* window)
{
    // Taken before the job starts, so the page shows the window as the user
    // saw it when pressing the button.
    const QPixmap image = window->grab();

    QPrinter printer(QPrinter::HighResolution);
    QString name;
    if (FileNamer()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        // The namer is called once per job, so a counting namer gives each job a file of its own.
        printer.setOutputFileName(FileNamer()());
        name = printer.outputFileName();
    } else {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        // A null default printer alone cannot tell "none set up" from "service down", so the
        // service is asked only in that case.
        if (info.isNull() && !PrintServiceAnswers()) {
            ShowErrorMessage(QStringLiteral("The window could not be printed: the print service does not answer, so "
                                            "no printer can be reached.\n"
                                            "Start the print service (CUPS), then print again."));
            return false;
        }
        if (info.isNull()) {
            ShowErrorMessage(QStringLiteral("The window could not be printed: no default printer is set up.\n"
                                            "Set one up in the system's printer settings, then print again."));
            return false;
        }
        printer.setPrinterName(info.printerName());
        name = QStringLiteral("the printer %1").arg(info.printerName());
    }
    printer.setDocName(window->windowTitle());
    printer.setPageOrientation(orientation_ == kLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);

    QPainter painter;
    if (!printer.isValid() || !painter.begin(&printer)) {
        ReportPrintFailure(name, QStringLiteral("the printer could not be opened."));
        return false;
    }
    const QRect page = painter.viewport();
    QSize size = image.size();
    size.scale(page.size(), Qt::KeepAspectRatio);
    // The image is centred across the page and set against its top edge. For example, a 400x400
    // image on a 1000x700 viewport scales to 700x700 and starts 150 from the left.
    const QRect target(page.x() + (page.width() - size.width()) / 2, page.y(), size.width(), size.height());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, image);
    if (!painter.end() || printer.printerState() == QPrinter::Error) {
        ReportPrintFailure(name, QStringLiteral("the printer reported an error."));
        return false;
    }
    // A PDF file never passes through CUPS, so its last status would belong to some earlier
    // request and is not read.
    if (!FileNamer()) {
        const QString refusal = RefusalOfLastJob();
        if (!refusal.isEmpty()) {
            ReportPrintFailure(name, refusal);
            return false;
        }
    }
    return true;
}

Printer& DefaultPrinter()
{
    static Printer printer;
    return printer;
}

void SetPrintToFile(PrintFileNamer namer) { FileNamer() = std::move(namer); }

}  // namespace platform
