#pragma once
// What the program checks before its window opens.

namespace StartUp {

// Takes the locks of the settings folder. When another copy of the program
// runs on the same home folder, says so and returns false: the program then
// ends without writing anything. When the settings folder cannot be written,
// says so once and returns true.
bool TakeSettingsLock();

}  // namespace StartUp
