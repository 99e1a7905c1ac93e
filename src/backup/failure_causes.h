#pragma once

#include <string>

namespace backup {

// Why a file operation of the backup or the restore failed, in German, from its errno ("der Datenträger ist
// voll").
std::string causeText(int error);

} // namespace backup
