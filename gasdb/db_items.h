// The item scanner of gasprop.csv: the file is a run of items, not of lines.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

struct DbItem {
    std::string text;     // UTF-8, without its quotes; unquoted text has its trailing blanks cut
    bool quoted = false;  // the item began with a double quote
};

// Items end at a comma or a line end (CR LF, a lone LF or a lone CR); the separator is consumed
// with the item, so a blank line is one empty item. Blanks before an item are skipped. A quoted
// item runs to the next double quote, across commas and line ends; whatever follows it up to
// the next separator is dropped. A quote that is never closed gives no item.
class ItemReader {
  public:
    explicit ItemReader(std::string_view text) : text_(text) {}

    // The raw position is at the end of the text: nothing, not even a blank, is left.
    bool At_end() const { return pos_ >= text_.size(); }

    // The next item; nothing when the text ends before an item begins or inside a quote.
    std::optional<DbItem> Next();

  private:
    void Consume_separator();

    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace velmora
