/*
 * Turns an errno value into a short German phrase, which the backup and restore messages put in
 * parentheses.
 */
#include "backup/failure_causes.h"

#include <cerrno>

namespace backup {

std::string causeText(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return "der Datenträger ist voll";
    case EFBIG:
        return "die Datei ist zu groß für den Datenträger";
    case EROFS:
        return "der Datenträger ist schreibgeschützt";
    case EACCES:
    case EPERM:
        return "keine Berechtigung";
    case ENOENT:
    case ENOTDIR:
        return "das Verzeichnis ist nicht vorhanden";
    case EIO:
        return "Ein-/Ausgabefehler des Datenträgers";
    // readWhole also sets EISDIR itself for anything but a regular file, and restoreBackup presets
    // EINVAL.
    case EISDIR:
    case EINVAL:
        return "an ihrer Stelle steht keine gewöhnliche Datei";
    case ENOMEM:
        return "zu wenig Arbeitsspeicher";
    // An unlisted code keeps its number in the text.
    default:
        return "Systemfehler " + std::to_string(error);
    }
}

} // namespace backup
