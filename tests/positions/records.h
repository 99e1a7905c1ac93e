#pragma once

#include "core/fixed_text.h"
#include "positions/position_file.h"

#include <string>

// A position record with the given name and type text, the other fields empty.
inline positions::PositionRecord position(const std::string& name, const std::string& type,
                                          const std::string& remark = "") {
    positions::PositionRecord record;
    core::setFieldText(record.name, name, 1);
    core::setFieldText(record.type, type, 1);
    core::setFieldText(record.remark, remark, 1);
    return record;
}
