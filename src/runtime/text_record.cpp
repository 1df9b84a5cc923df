// The walk of a layout over a list of values, and the free-format line.

#include "runtime/text_record.h"

#include <cstdio>
#include <cstring>

#include "runtime/channel_line.h"
#include "runtime/fatal.h"
#include "runtime/free_fields.h"
#include "runtime/layout.h"

namespace morva {

namespace {

// The values of one record: a list of items or a run of reals.
struct Values {
  const Item* items;
  const float* reals;
  size_t n;
  size_t next;
  bool left() const { return next < n; }
};

[[noreturn]] void mismatch(std::string_view layout, char field) {
  char what[320];
  std::snprintf(what, sizeof what, "value %c-field mismatch in layout %.*s", field,
                static_cast<int>(layout.size() < 200 ? layout.size() : 200), layout.data());
  fatal_stop("write_record", what);
}

void put_text(Channel ch, std::string_view layout, const LayoutItem& it) {
  // A doubled quote inside the text stands for one quote.
  const char* p = layout.data() + it.pos;
  const char* end = p + it.len;
  while (p < end) {
    const char* q = p;
    while (q < end && *q != it.quote) ++q;
    if (q < end) ++q;  // keep one of the pair
    line_text(ch, p, static_cast<size_t>(q - p));
    p = q < end && *q == it.quote ? q + 1 : q;
  }
}

void put_field(Channel ch, std::string_view layout, const LayoutItem& it, Values& v) {
  char f[256];
  const int32_t w = it.w;
  const Item::Kind kind = v.reals != nullptr ? Item::Real : v.items[v.next].kind;
  switch (it.kind) {
    case ItemKind::F:
    case ItemKind::E: {
      if (kind != Item::Real) mismatch(layout, it.kind == ItemKind::F ? 'F' : 'E');
      const float x = v.reals != nullptr ? v.reals[v.next] : v.items[v.next].r;
      if (it.kind == ItemKind::F)
        edit_f(f, x, w, it.d);
      else
        edit_e(f, x, w, it.d);
      break;
    }
    case ItemKind::I:
      if (kind != Item::Int) mismatch(layout, 'I');
      edit_i(f, v.items[v.next].i, w);
      break;
    default: {
      if (kind != Item::Text) mismatch(layout, 'A');
      const std::string_view s = v.items[v.next].s;
      const size_t uw = static_cast<size_t>(w);
      if (s.size() < uw) {
        std::memset(f, ' ', uw - s.size());
        std::memcpy(f + (uw - s.size()), s.data(), s.size());
      } else {
        std::memcpy(f, s.data(), uw);
      }
    }
  }
  ++v.next;
  line_text(ch, f, static_cast<size_t>(w));
}

void walk(Channel ch, std::string_view layout, Values& v) {
  ChannelGuard guard;
  Layout lay;
  parse_layout(layout, lay);
  struct Frame {
    int32_t open, left;
  };
  Frame stack[20];
  int32_t depth = 0;
  int32_t pos = 0;
  bool used = false;  // a value was taken since the walk (re)started
  for (;;) {
    if (pos == lay.n) {
      // End of the layout: with values left, a new line and the walk resumes
      // at the last outermost group (or at the start).
      if (!v.left() || !used) break;
      line_end(ch);
      pos = lay.revert;
      depth = 0;
      used = false;
      continue;
    }
    const LayoutItem& it = lay.item[pos];
    switch (it.kind) {
      case ItemKind::Skip:
        line_skip(ch, it.count);
        break;
      case ItemKind::Text:
        put_text(ch, layout, it);
        break;
      case ItemKind::Slash:
        line_end(ch);
        break;
      case ItemKind::Open:
        stack[depth++] = Frame{pos, it.count};
        break;
      case ItemKind::Close:
        if (--stack[depth - 1].left > 0) {
          pos = stack[depth - 1].open + 1;
          continue;
        }
        --depth;
        break;
      default:
        for (int32_t r = 0; r < it.count; ++r) {
          // Values used up: the walk stops at the next data item.
          if (!v.left()) goto done;
          put_field(ch, layout, it, v);
          used = true;
        }
    }
    ++pos;
  }
done:
  line_end(ch);
}

}  // namespace

void write_record(Channel ch, std::string_view layout, std::initializer_list<Item> values) {
  Values v{values.begin(), nullptr, values.size(), 0};
  walk(ch, layout, v);
}

void write_record(Channel ch, std::string_view layout, const Item* values, size_t n) {
  Values v{values, nullptr, n, 0};
  walk(ch, layout, v);
}

void write_reals(Channel ch, std::string_view layout, const float* values, size_t n) {
  Values v{nullptr, values, n, 0};
  walk(ch, layout, v);
}

void write_free(Channel ch, std::initializer_list<Item> values) {
  constexpr size_t kWidth = 80;
  ChannelGuard guard;
  const bool control = line_controlled(ch);
  if (control) line_text(ch, " ", 1);
  size_t used = 0;  // columns of fields on this line
  for (const Item& it : values) {
    char f[16];
    size_t w = 0;
    if (it.kind == Item::Real)
      w = edit_free_real(f, it.r);
    else if (it.kind == Item::Int)
      w = edit_free_int(f, it.i);
    else
      fatal_stop("write_free", "a free-format line holds reals and integers only");
    if (used > 0 && used + w > kWidth) {
      line_end(ch);
      if (control) line_text(ch, " ", 1);
      used = 0;
    }
    line_text(ch, f, w);
    used += w;
  }
  line_end(ch);
}

}  // namespace morva
