/*
 * Walks once through the text and hands out one record per call of next(), as views wherever
 * possible. Plain fields point into the caller's text, which must outlive the reader; fields with
 * doubled quotes point into a buffer that the following next() reuses. A fault is final: later
 * calls return false and line() keeps telling where it lies.
 */
#include "exchange/csv_reader.h"

namespace exchange {
namespace {

// Only the space counts, because a tab can be the separator.
bool isBlank(char c) {
    return c == ' ';
}

} // namespace

CsvReader::CsvReader(std::string_view text, char separator) : text_(text), separator_(separator) {
    for (const char c : {separator, '\n', '\r'})
        endsField_[static_cast<unsigned char>(c)] = true;
}

// Starts at the opening quote and leaves `at` on the separator, the line break or the end of the
// text. Text is copied only from the first doubled quote on: "a""b" is gathered as a, then a
// quote, then b.
bool CsvReader::readQuoted(std::size_t& at, std::string_view& field) {
    const int startLine = line_;
    ++at; // the opening quote
    const std::size_t begin = at;
    bool copied = false; // the field continues in unescaped_, without its doubled quotes
    std::size_t copyStart = 0;
    for (;;) {
        const std::size_t quote = text_.find('"', at);
        if (quote == std::string_view::npos) {
            // The search has run to the end of the text, so the line of the opening quote is the
            // useful one to report.
            fault_ = Fault::unterminatedQuote;
            recordLine_ = startLine;
            return false;
        }
        for (std::size_t i = at; i < quote; ++i) {
            // A line break inside the field still counts as a line of the file.
            if (text_[i] == '\n' || (text_[i] == '\r' && (i + 1 >= text_.size() || text_[i + 1] != '\n')))
                ++line_;
        }
        const bool doubled = quote + 1 < text_.size() && text_[quote + 1] == '"';
        if (doubled || copied) {
            if (!copied) {
                copied = true;
                copyStart = unescaped_.size();
                unescaped_.append(text_.substr(begin, quote - begin));
            } else {
                unescaped_.append(text_.substr(at, quote - at));
            }
        }
        if (doubled) {
            unescaped_ += '"';
            at = quote + 2;
            continue;
        }
        if (copied) {
            // Stores an offset instead of a view, as appending a later field may move the buffer.
            // The index is that of the field next() is about to add.
            unescapedFields_.push_back({fields_.size(), copyStart, unescaped_.size() - copyStart});
            field = {};
        } else {
            field = text_.substr(begin, quote - begin);
        }
        at = quote + 1;
        while (at < text_.size() && isBlank(text_[at]))
            ++at;
        if (at < text_.size() && text_[at] != separator_ && text_[at] != '\n' && text_[at] != '\r') {
            fault_ = Fault::textAfterQuote;
            recordLine_ = line_;
            return false;
        }
        return true;
    }
}

bool CsvReader::next() {
    if (fault_ != Fault::none)
        return false;
    fields_.clear();
    unescaped_.clear();
    unescapedFields_.clear();
    // Empty lines between records are skipped.
    while (at_ < text_.size() && (text_[at_] == '\n' || text_[at_] == '\r')) {
        // In CR LF only the LF is counted, so the pair makes one line.
        if (text_[at_] == '\n' || at_ + 1 >= text_.size() || text_[at_ + 1] != '\n')
            ++line_;
        ++at_;
    }
    if (at_ >= text_.size())
        return false;
    recordLine_ = line_;
    const char* const data = text_.data();
    const std::size_t size = text_.size();
    std::size_t at = at_;
    for (;;) {
        while (at < size && isBlank(data[at]))
            ++at;
        // A quote has meaning only as the first character after blanks; inside a plain field it is
        // ordinary text.
        if (at < size && data[at] == '"') {
            std::string_view field;
            if (!readQuoted(at, field))
                return false;
            fields_.push_back(field);
        } else {
            std::size_t end = at;
            while (end < size && !endsField_[static_cast<unsigned char>(data[end])])
                ++end;
            std::size_t last = end;
            while (last > at && isBlank(data[last - 1]))
                --last;
            fields_.emplace_back(data + at, last - at);
            at = end;
        }
        if (at < size && data[at] == separator_) {
            // Going round again even at the end of the text makes "a;" two fields, the second one
            // empty.
            ++at;
            continue;
        }
        break;
    }
    // The line break that ends the record.
    if (at + 1 < size && data[at] == '\r' && data[at + 1] == '\n')
        at += 2;
    else if (at < size)
        ++at;
    ++line_;
    at_ = at;
    // Unescaped fields point into unescaped_ only now that it no longer grows.
    for (const Unescaped& piece : unescapedFields_)
        fields_[piece.field] = std::string_view(unescaped_).substr(piece.begin, piece.length);
    return true;
}

} // namespace exchange
