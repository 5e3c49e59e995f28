#pragma once

#include "JournalRequest.h"

#include <QTextStream>

// Runs "vazivazorctl log" or "total" (totals true) on the journal's file,
// read-only: prints to out, complains on err. Answers the exit status: 0
// done, 1 the journal cannot be read, 5 there is none yet.
int RunJournalCommand(const TJournalRequest &request, bool totals, QTextStream &out,
                      QTextStream &err);
