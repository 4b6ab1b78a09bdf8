/*
 * Turns the bytes of one HTTP request into a method, a target and a body, and can pause after any
 * byte. Feed adds what came to m_pending and repeats Step until that needs more bytes or the
 * request is done or failed; m_part says which piece comes next. A body of known length goes from
 * Head to Body, while a chunked one circles through ChunkSize, ChunkData and ChunkEnd until a
 * chunk of size 0 leads to Trailer. Fail and Finish end the reading for good.
 */
#include "account_server/RequestReader.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace {

constexpr int kBadRequest = 400;
constexpr int kTooLarge = 413;
constexpr int kHeadTooLarge = 431;
constexpr int kNotImplemented = 501;
constexpr size_t kChunkLineBytes = 256;  // a size and its extensions

bool IsSameText(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Digits in that base and nothing else, no more than `max`.
bool ReadNumber(std::string_view text, int base, size_t max, size_t& number) {
  // Without this, an empty Content-Length would read as 0.
  if (text.empty()) return false;
  number = 0;
  for (const char c : text) {
    const int digit = std::isdigit(static_cast<unsigned char>(c))                  ? c - '0'
                      : base == 16 && std::isxdigit(static_cast<unsigned char>(c)) ? std::tolower(c) - 'a' + 10
                                                                                   : -1;
    if (digit < 0) return false;
    // Tested before multiplying, so the number cannot wrap. With a 64-bit size_t, a 1 and sixteen
    // zeros in base 16 stop at the last digit: the number is 2^60 by then and the bound is 2^60 -
    // 1.
    if (number > (std::numeric_limits<size_t>::max() - digit) / base) return false;
    number = number * base + digit;
  }
  return number <= max;
}

bool IsToken(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) ||
           std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
  });
}

}  // namespace

RequestReader::State RequestReader::Feed(std::string_view bytes) {
  if (m_state != State::Reading) return m_state;
  m_pending.append(bytes);
  while (m_state == State::Reading && Step()) {
  }
  return m_state;
}

// Reads what it can of the current part; false once it waits for more bytes, or has finished.
bool RequestReader::Step() {
  std::string_view line;
  switch (m_part) {
    case Part::Head: return ReadHead();
    case Part::Body:
    case Part::ChunkData: {
      // With 10 bytes left and 4 pending, this takes 4, leaves 6 and waits. What follows the body
      // or chunk stays in m_pending.
      const size_t taken = std::min(m_left, m_pending.size());
      m_body.append(m_pending, 0, taken);
      m_pending.erase(0, taken);
      m_left -= taken;
      if (m_left > 0) return false;
      if (m_part == Part::Body) {
        Finish();
        return false;
      }
      m_part = Part::ChunkEnd;
      return true;
    }
    case Part::ChunkEnd:
      // The CRLF that closes a chunk's data is read as an empty line; anything before it means
      // that the chunk was longer than its size said.
      if (!TakeLine(line, 2)) return false;
      if (!line.empty()) return Fail(kBadRequest);
      m_part = Part::ChunkSize;
      return true;
    case Part::ChunkSize: return TakeLine(line, kChunkLineBytes) && ReadChunkSize(line);
    case Part::Trailer: return TakeLine(line, m_limits.headBytes) && ReadTrailer(line);
  }
  return false;
}

bool RequestReader::ReadHead() {
  const size_t end = m_pending.find("\r\n\r\n");
  if (end == std::string::npos) return m_pending.size() > m_limits.headBytes ? Fail(kHeadTooLarge) : false;
  // The limit counts the blank line too: with 8192, the last header may end at 8188 at most.
  if (end + 4 > m_limits.headBytes) return Fail(kHeadTooLarge);

  // A copy of its own, since m_pending is cut next and the views below point into it. It keeps the
  // last CRLF, so that each header line has an end to find.
  const std::string head = m_pending.substr(0, end + 2);
  m_pending.erase(0, end + 4);
  size_t lineEnd = head.find("\r\n");
  const std::string_view requestLine(head.data(), lineEnd);
  const size_t space = requestLine.find(' ');
  // When there is no first space, npos + 1 wraps to 0 and the search is still defined; the check
  // below refuses the line.
  const size_t secondSpace = requestLine.find(' ', space + 1);
  if (space == std::string_view::npos || secondSpace == std::string_view::npos) return Fail(kBadRequest);
  m_method = requestLine.substr(0, space);
  m_target = requestLine.substr(space + 1, secondSpace - space - 1);
  const std::string_view version = requestLine.substr(secondSpace + 1);
  if (!IsToken(m_method) || m_target.empty() || m_target.front() != '/' ||
      (version != "HTTP/1.1" && version != "HTTP/1.0")) {
    return Fail(kBadRequest);
  }

  // With no headers, the start is already at the end of the head and the loop does not run.
  for (size_t start = lineEnd + 2; start < head.size(); start = lineEnd + 2) {
    lineEnd = head.find("\r\n", start);
    if (!ReadHeader(std::string_view(head).substr(start, lineEnd - start))) return false;
  }
  if (m_hasLength && m_isChunked) return Fail(kBadRequest);  // two ends of one body: refused, never guessed

  m_part = m_isChunked ? Part::ChunkSize : Part::Body;
  // Neither header, or a length of 0, means no body, so nobody has to be told to go on sending.
  if (!m_isChunked && m_left == 0) {
    m_expectsContinue = false;
    Finish();
    return false;
  }
  // Goes on at once, as part of the body may have come along with the head.
  return true;
}

bool RequestReader::ReadHeader(std::string_view line) {
  const size_t colon = line.find(':');
  if (colon == std::string_view::npos || !IsToken(line.substr(0, colon))) return Fail(kBadRequest);
  const std::string_view name = line.substr(0, colon);
  const std::string_view value = Trimmed(line.substr(colon + 1));

  if (IsSameText(name, "Content-Length")) {
    size_t length = 0;
    if (!ReadNumber(value, 10, std::numeric_limits<size_t>::max(), length)) return Fail(kBadRequest);
    // A repeated length is accepted when it is the same; m_left still holds the first one, because
    // no body is read before the headers end.
    if (m_hasLength && length != m_left) return Fail(kBadRequest);
    if (length > m_limits.bodyBytes) return Fail(kTooLarge);
    m_hasLength = true;
    m_left = length;
  } else if (IsSameText(name, "Transfer-Encoding")) {
    if (!IsSameText(value, "chunked") || m_isChunked) return Fail(kNotImplemented);
    m_isChunked = true;
  } else if (IsSameText(name, "Expect")) {
    if (!IsSameText(value, "100-continue")) return Fail(kBadRequest);
    m_expectsContinue = true;
  }
  return true;
}

bool RequestReader::ReadChunkSize(std::string_view line) {
  // Extensions after a semicolon are dropped; without one, find gives npos and the whole line is
  // kept.
  const std::string_view digits = Trimmed(line.substr(0, line.find(';')));
  size_t size = 0;
  if (!ReadNumber(digits, 16, std::numeric_limits<size_t>::max(), size)) return Fail(kBadRequest);
  // Cannot wrap, as the body never grows past the limit. With 4096 allowed and 4000 read, a chunk
  // of "60" (96 bytes) fits and "61" is refused before its data is read.
  if (size > m_limits.bodyBytes - m_body.size()) return Fail(kTooLarge);
  m_left = size;
  m_part = size == 0 ? Part::Trailer : Part::ChunkData;
  return true;
}

bool RequestReader::ReadTrailer(std::string_view line) {
  if (line.empty()) {
    Finish();
    return false;
  }
  // Summed over all trailer lines, because TakeLine limits just one at a time.
  m_trailerBytes += line.size() + 2;
  if (m_trailerBytes > m_limits.headBytes) return Fail(kHeadTooLarge);
  // Trailer fields are checked for a colon and then dropped.
  return line.find(':') != std::string_view::npos || Fail(kBadRequest);
}

bool RequestReader::TakeLine(std::string_view& line, size_t limit) {
  const size_t end = m_pending.find("\r\n");
  // One byte more than the limit may wait, since it can be the CR of a line that is exactly as
  // long as allowed.
  if (end == std::string::npos)
    return m_pending.size() > limit + 1 ? Fail(m_part == Part::Trailer ? kHeadTooLarge : kBadRequest) : false;
  if (end > limit) return Fail(m_part == Part::Trailer ? kHeadTooLarge : kBadRequest);
  // The view given out points into m_line, so it holds until the next call.
  m_line.assign(m_pending, 0, end);
  m_pending.erase(0, end + 2);
  line = m_line;
  return true;
}

// Gives false, so that a caller can return it directly and the loop in Feed stops.
bool RequestReader::Fail(int status) {
  m_state = State::Failed;
  m_failure = status;
  m_pending.clear();
  return false;
}

void RequestReader::Finish() {
  m_state = State::Done;
  m_pending.clear();
}
