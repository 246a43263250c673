// Splitting the database text into items.
#include "gasdb/db_items.h"

namespace velmora {

namespace {

bool Is_blank(char c) { return c == ' ' || c == '\t'; }
bool Ends_item(char c) { return c == ',' || c == '\r' || c == '\n'; }

}  // namespace

void ItemReader::Consume_separator() {
    if (pos_ >= text_.size()) return;
    const char c = text_[pos_++];
    if (c == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
}

std::optional<DbItem> ItemReader::Next() {
    while (pos_ < text_.size() && Is_blank(text_[pos_])) ++pos_;
    if (pos_ >= text_.size()) return std::nullopt;

    DbItem item;
    if (text_[pos_] == '"') {
        item.quoted = true;
        const std::size_t open = pos_ + 1;
        const std::size_t close = text_.find('"', open);
        // A quote that is never closed would swallow every later gas: the text ends here
        // without an item, which the loader takes as a file it cannot use.
        if (close == std::string_view::npos) {
            pos_ = text_.size();
            return std::nullopt;
        }
        item.text.assign(text_.substr(open, close - open));
        pos_ = close + 1;
        while (pos_ < text_.size() && !Ends_item(text_[pos_])) ++pos_;
    } else {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && !Ends_item(text_[pos_])) ++pos_;
        std::size_t end = pos_;
        while (end > start && Is_blank(text_[end - 1])) --end;
        item.text.assign(text_.substr(start, end - start));
    }
    Consume_separator();
    return item;
}

}  // namespace velmora
