#pragma once

#include "recovery_copy.h"

class QWidget;

namespace tally::app {

// What the user does with a copy left from a process that ended without saving its text.
enum class RecoveryChoice {
    Restore, // back into the editor, unsaved, standing for its file
    Discard, // the copy goes
    SaveAs,  // written to a file the user picks, then the copy goes
    Later,   // Esc: nothing happens, the next start offers it again
};

// Asks with Restore (the default), Discard and Save as, naming the file the text belongs to,
// when the copy was written and what of it cannot come back. A copy whose text cannot come
// back at all is offered with Keep for later (the default) and Discard.
RecoveryChoice askAboutRecoveryCopy(QWidget &window, const RecoveryCopyInfo &copy);

} // namespace tally::app
