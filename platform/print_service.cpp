#include "platform/print_service.h"

#include <cups/cups.h>

namespace platform {

QString RefusalOfLastJob()
{
    // Qt's print engine hands the job to the CUPS library and drops its
    // answer; the library keeps the status of its last request per thread.
    const ipp_status_t status = cupsLastError();
    if (status <= IPP_STATUS_OK_EVENTS_COMPLETE)
        return {};
    switch (status) {
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
        return QStringLiteral("it is not accepting jobs.\n"
                              "Let the printer accept jobs again in the system's printer settings, then print again.");
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE:
        return QStringLiteral("the print service does not answer.\n"
                              "Start the print service (CUPS), then print again.");
    default:
        return QStringLiteral("the print service refused the job (%1).\n"
                              "Check the printer in the system's printer settings, then print again.")
            .arg(QString::fromUtf8(cupsLastErrorString()));
    }
}

bool PrintServiceAnswers()
{
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 5000, nullptr);
    if (!http)
        return false;
    httpClose(http);
    return true;
}

}  // namespace platform
