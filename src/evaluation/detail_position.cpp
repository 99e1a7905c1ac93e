/*
 * Turns a position index into header texts and a detail list. The position record is read first
 * because it yields the name of the price file.
 */
#include "evaluation/detail_position.h"

#include "core/cp1252.h"
#include "core/fixed_text.h"
#include "positions/position_file.h"
#include "positions/price_file.h"

namespace evaluation {

core::FileStatus loadDetailPosition(const core::DataDir& dir, std::int32_t index, const PeriodKeys& period,
                                    DetailPosition& out) {
    const auto record = positions::readPosition(dir, index);
    if (!record) {
        // Clears a reused object, so nothing of a position loaded before remains.
        out = {};
        return core::FileStatus::notFound;
    }
    out.name = core::fieldUtf8(record->name);
    out.typeText = core::fieldUtf8(record->type);
    out.priceFile = positions::priceFileName(*record);
    return readDetailList(dir, out.priceFile, period, out.list);
}

} // namespace evaluation
