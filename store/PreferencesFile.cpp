#include "store/Preferences.h"

namespace Preferences {

// Placeholder until the settings file is built: every start is a first run.
void ReadPreferences() {
    EnterOptions = true;
    Init();
}

bool WritePreferences() { return true; }

}  // namespace Preferences
