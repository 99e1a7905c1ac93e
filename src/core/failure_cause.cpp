/*
 * Keeps the last file error number per thread and words such numbers in German for messages.
 */
#include "core/failure_cause.h"

#include <cerrno>

namespace core {
namespace {

// Stays until the next noteFileError() on the same thread, so read it before another file
// operation can fail and replace it. Being thread-local, it needs no lock.
thread_local int lastError = 0;

} // namespace

int lastFileError() {
    return lastError;
}

void noteFileError(int error) {
    lastError = error;
}

std::string failureCause(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
        return "keine Berechtigung";
    case ENOENT:
        return "die Datei fehlt";
    case EISDIR:
        return "an ihrer Stelle steht ein Verzeichnis";
    case EINVAL:
        return "sie ist keine gewöhnliche Datei";
    case ENOSPC:
    case EDQUOT:
        return "der Datenträger ist voll";
    case EFBIG:
        return "die Grenze der Dateigröße ist erreicht";
    case EROFS:
        return "der Datenträger ist schreibgeschützt";
    case ENOTDIR:
        return "ein Teil des Pfades ist kein Verzeichnis";
    case EEXIST:
        return "die Datei gibt es bereits";
    case ENOTEMPTY:
        return "das Verzeichnis ist nicht leer";
    case EIO:
        return "Ein-/Ausgabefehler des Datenträgers";
    // The state before any failure; without this case it would read "Systemfehler 0".
    case 0:
        return "Ursache unbekannt";
    default:
        // Numbers without a wording of their own stay identifiable in the message.
        return "Systemfehler " + std::to_string(error);
    }
}

std::string lastFailureCause() {
    return failureCause(lastError);
}

} // namespace core
