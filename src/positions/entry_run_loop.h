// The loop of the wide way of reading a run, written against `Lanes` (the vector type and its operations):
// entry_runs.cpp includes it inside the AVX2 target region, after its `Lanes`. Hence no guard.
//
// Per vector of entries: the digits, their pairs as numbers (day, month, year, four price pairs), then per entry
// a price key and a date key side by side in file order, compared with the keys one entry before.

inline void readRunWide(const char* entries, std::size_t count, EntryRun& out) {
    using V = Lanes::V;
    const V zeroDigit = Lanes::bytes('0');
    V digitsMax = Lanes::zero();
    V pairSums = Lanes::zero();
    V lowest = Lanes::int32s(std::numeric_limits<std::int32_t>::max());
    V highest = Lanes::zero();
    V rises = Lanes::zero();
    V falls = Lanes::zero();
    V before = Lanes::zero(); // the first entry is compared with keys of 0; finishRun takes that back
    for (std::size_t i = 0; i < count; i += 2 * Lanes::kEntries) {
        V a = Lanes::sub8(Lanes::load(entries + i * kEntryBytes), zeroDigit);
        V b = Lanes::sub8(Lanes::load(entries + (i + Lanes::kEntries) * kEntryBytes), zeroDigit);
        digitsMax = Lanes::max8(digitsMax, Lanes::max8(a, b));
        a = Lanes::pairs(a);
        b = Lanes::pairs(b);
        pairSums = Lanes::add16(pairSums, Lanes::add16(a, b));
        const V keys = Lanes::keys(a, b);
        const V previous = Lanes::previous(keys, before);
        rises = Lanes::countGreater(rises, keys, previous);
        falls = Lanes::countGreater(falls, previous, keys);
        lowest = Lanes::min32(lowest, keys);
        highest = Lanes::max32(highest, keys);
        before = keys;
    }
    LaneFigures<sizeof(V)> figures;
    Lanes::store(figures.digitsMax, digitsMax);
    Lanes::store(figures.pairSums, pairSums);
    Lanes::store(figures.lowest, lowest);
    Lanes::store(figures.highest, highest);
    Lanes::store(figures.rises, rises);
    Lanes::store(figures.falls, falls);
    finishRun(figures, entries, out);
}
