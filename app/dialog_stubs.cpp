// Empty stand-ins for dialogs that are not built yet.  A dialog's module
// that defines one of these functions deletes it here.
#include "app/dialog_entries.h"

namespace kal {

void ShowOnThisDay(QWidget *) {}

}  // namespace kal
