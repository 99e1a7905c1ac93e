#pragma once
// The position count the program keeps while it runs.

namespace positions {

// Recounts the positions from the length of the position file.
void refreshPositionCount();

} // namespace positions
