#pragma once

#include <QString>

namespace platform {

// What the print service (CUPS) made of the job that this thread has just
// handed it: empty when the job is in the printer's queue, otherwise the
// cause and what to do, for the "Error" box. A held queue counts as taken:
// the service prints the job once the queue runs again.
QString RefusalOfLastJob();

// Whether the print service answers at all; without it no printer is
// visible, which is not the same as having none set up.
bool PrintServiceAnswers();

}  // namespace platform
