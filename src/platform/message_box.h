#pragma once
// Message boxes: always system-modal, with one of three icons; questions have OK and Cancel.

namespace platform {

enum class BoxIcon { Warning, Information, Question };
enum class BoxButtons { Ok, OkCancel };
enum class BoxResult { Ok, Cancel };

// Transcript and dump spelling: "warning", "information", "question"; "ok", "cancel".
const char* boxIconName(BoxIcon icon);
const char* boxResultName(BoxResult result);

} // namespace platform
