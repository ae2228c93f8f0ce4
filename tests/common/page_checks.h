#pragma once
// What every printed page keeps, read off the recording device: no two
// lines closer than the least pitch of their natural height, nothing past
// the paper, and the words of a document, each page's repeat of the first
// page's heading left out, so that a test can tell that every word the user
// typed is printed once.
#include <algorithm>
#include <cstddef>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "platform/page_device.h"

namespace test_support {

// A line's natural height in twips at `points` (the devices' one model).
inline double NaturalHeight(double points) { return points * 20.0 * 1.133; }

// The least distance between two text lines of a page, over all pages, as a
// share of the upper line's natural height (the texts of one line, printed
// in pieces, stand at one height and count once). Infinity with fewer than
// two lines on every page.
inline double LeastLinePitch(const platform::RecordingDevice& device) {
  double least = std::numeric_limits<double>::infinity();
  for (const auto& page : device.pages) {
    std::vector<platform::RecordingDevice::TextItem> texts = page.texts;
    std::stable_sort(texts.begin(), texts.end(), [](const auto& a, const auto& b) { return a.y < b.y; });
    for (std::size_t i = 1; i < texts.size(); ++i) {
      const double gap = texts[i].y - texts[i - 1].y;
      if (gap < 0.5) continue;  // one line printed in pieces
      least = std::min(least, gap / NaturalHeight(texts[i - 1].font.size));
    }
  }
  return least;
}

// The texts that pass the paper's edge (their bottom below it, or their
// last character past its right edge), with their page, for a failure
// message; empty when none does.
inline std::string PastThePaper(const platform::RecordingDevice& device, double width_twips = 11520.0,
                                double height_twips = 15120.0) {
  std::string out;
  for (std::size_t p = 0; p < device.pages.size(); ++p) {
    for (const auto& t : device.pages[p].texts) {
      const std::size_t last = t.text.find_last_not_of(' ');
      std::size_t chars = 0;
      if (last != std::string::npos)
        for (std::size_t k = 0; k <= last; ++k)
          if ((static_cast<unsigned char>(t.text[k]) & 0xC0) != 0x80) ++chars;
      const double right = t.x + static_cast<double>(chars) * t.font.size * 20.0 * 0.6;
      const double bottom = t.y + NaturalHeight(t.font.size);
      if (bottom > height_twips + 0.5 || right > width_twips + 0.5)
        out += "page " + std::to_string(p + 1) + ": \"" + t.text + "\"\n";
    }
  }
  return out;
}

// Where each page's own texts stand among its texts: [begin, end), its
// repeat of the heading before them (of a following page, the texts at its
// top that stand as the first page's first texts stand, then the job's item
// line and the lines it goes on in, at most three, where the heading did not
// hold them) and its foot after them (of a page of a longer document, the
// texts at its bottom that stand as the last page's last texts stand, and the
// last page's own foot alike).
struct PageBody {
  std::size_t begin = 0, end = 0;
};
inline std::vector<PageBody> PageBodies(const platform::RecordingDevice& device) {
  std::vector<PageBody> out;
  if (device.pages.empty()) return out;
  const auto& first = device.pages.front().texts;
  const auto& last = device.pages.back().texts;
  const auto same = [](const auto& a, const auto& b) { return a.text == b.text && a.y == b.y; };
  // The foot: the last texts every page of a longer document ends with.
  std::size_t foot = 0;
  if (device.pages.size() > 1) {
    const auto& one = device.pages.front().texts;
    while (foot < one.size() && foot < last.size() && same(one[one.size() - 1 - foot], last[last.size() - 1 - foot]))
      ++foot;
  }
  for (std::size_t p = 0; p < device.pages.size(); ++p) {
    const auto& texts = device.pages[p].texts;
    std::size_t begin = 0, end = texts.size();
    if (p > 0) {
      while (begin < end && begin < first.size() && same(texts[begin], first[begin])) ++begin;
      // The item's lines where they stand in their own place, on any page.
      for (const auto& page : device.pages) {
        const auto& own = page.texts;
        const auto item = std::find_if(own.begin(), own.end(), [](const auto& t) {
          return t.text.find("Item:") != std::string::npos || t.text.find("ITEM:") != std::string::npos;
        });
        if (item == own.end() || (&page == &device.pages.front() && item - own.begin() < static_cast<std::ptrdiff_t>(begin)))
          continue;
        for (auto at = item; at != own.end() && at - item < 3 && begin < end && texts[begin].text == at->text; ++at)
          ++begin;
        break;
      }
    }
    if (p + 1 < device.pages.size()) {
      for (std::size_t k = 1; end > begin && k <= last.size() && same(texts[end - 1], last[last.size() - k]); ++k)
        --end;
    } else {
      end -= std::min(foot, end - begin);
    }
    out.push_back({begin, end});
  }
  return out;
}

// The document's texts in print order, each page's repeats left out (the
// last page's foot kept).
inline std::vector<std::string> TextsWithoutRepeats(const platform::RecordingDevice& device) {
  std::vector<std::string> out;
  const std::vector<PageBody> bodies = PageBodies(device);
  for (std::size_t p = 0; p < bodies.size(); ++p) {
    const auto& texts = device.pages[p].texts;
    const std::size_t end = p + 1 == bodies.size() ? texts.size() : bodies[p].end;
    for (std::size_t k = bodies[p].begin; k < end; ++k) out.push_back(texts[k].text);
  }
  return out;
}

// What is wrong with how the pages are filled, for a failure message; empty
// when nothing is: a page that holds nothing of its own between its heading
// and its foot, and a page before the last whose own lines end higher than
// two thirds of the room above its foot (only a short block, at most a third
// of a page, moves whole to the next page; a drawing with its title may
// stand on a page of its own after the last lines).
inline std::string PagesLeftEmpty(const platform::RecordingDevice& device, double height_twips = 15120.0) {
  std::string out;
  const std::vector<PageBody> bodies = PageBodies(device);
  for (std::size_t p = 0; p < bodies.size(); ++p) {
    const auto& texts = device.pages[p].texts;
    bool own = false;
    double bottom = 0;
    for (std::size_t k = bodies[p].begin; k < bodies[p].end; ++k) {
      own = own || texts[k].text.find_first_not_of(' ') != std::string::npos;
      bottom = std::max(bottom, texts[k].y + NaturalHeight(texts[k].font.size));
    }
    const bool figure = !device.pages[p].strokes.empty();
    if (!own && !figure) out += "page " + std::to_string(p + 1) + ": nothing but its heading and foot\n";
    if (p + 1 == bodies.size()) continue;
    if (p + 2 == bodies.size() && !device.pages.back().strokes.empty()) continue;
    const double room = bodies[p].end < texts.size() ? texts[bodies[p].end].y : height_twips;
    if (bottom < room * 2 / 3 - 1)
      out += "page " + std::to_string(p + 1) + ": its lines end at " + std::to_string(bottom) + " of " +
             std::to_string(room) + "\n";
  }
  return out;
}

// The words of `texts`, split at blanks.
inline std::vector<std::string> Words(const std::vector<std::string>& texts) {
  std::vector<std::string> words;
  for (const std::string& t : texts) {
    std::istringstream in(t);
    for (std::string w; in >> w;) words.push_back(w);
  }
  return words;
}

// How many times `word` stands among `words` as a word of its own.
inline int Count(const std::vector<std::string>& words, const std::string& word) {
  return static_cast<int>(std::count(words.begin(), words.end(), word));
}

}  // namespace test_support
