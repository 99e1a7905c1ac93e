#pragma once

namespace addresses {

// Writes the serial-letter control file and tells the user how it went.
void createSerialLetterFile();

} // namespace addresses
