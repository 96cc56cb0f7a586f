#include "settings_opener.h"

void run_settings_dialog(QWidget *)
{
}
