/*
 * Gives box icons and results their fixed lower-case words; an icon outside the enumerators reads
 * "warning".
 */
#include "platform/message_box.h"

namespace platform {

const char* boxIconName(BoxIcon icon) {
    switch (icon) {
    case BoxIcon::Warning:
        return "warning";
    case BoxIcon::Information:
        return "information";
    case BoxIcon::Question:
        return "question";
    }
    return "warning";
}

const char* boxResultName(BoxResult result) {
    return result == BoxResult::Ok ? "ok" : "cancel";
}

} // namespace platform
