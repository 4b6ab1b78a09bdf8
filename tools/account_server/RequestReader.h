#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Reads one HTTP/1.1 request as its bytes come, and holds to its limits while it reads: a body that comes in chunks
// is refused as soon as it passes the limit, not once it is whole.
class RequestReader {
 public:
  struct Limits {
    size_t headBytes = 8192;  // the request line, the headers and any trailer
    size_t bodyBytes = 4096;
  };
  enum class State { Reading, Done, Failed };

  explicit RequestReader(Limits limits) : m_limits(limits) {}

  // Takes the next bytes. Bytes after a whole request, or after a failure, are ignored.
  State Feed(std::string_view bytes);
  State GetState() const { return m_state; }

  // Once failed: the status that says why (400, 413, 431 or 501).
  int FailureStatus() const { return m_failure; }
  // Once the headers are read: whether the client waits for a "100 Continue" before it sends the body.
  bool ExpectsContinue() const { return m_expectsContinue; }

  const std::string& Method() const { return m_method; }
  const std::string& Target() const { return m_target; }
  const std::string& Body() const { return m_body; }

 private:
  enum class Part { Head, Body, ChunkSize, ChunkData, ChunkEnd, Trailer };

  bool Step();
  bool ReadHead();
  bool ReadHeader(std::string_view line);
  bool ReadChunkSize(std::string_view line);
  bool ReadTrailer(std::string_view line);
  // The next line of m_pending without its CRLF, or false while it has not come. Counts against `limit`.
  bool TakeLine(std::string_view& line, size_t limit);
  bool Fail(int status);
  void Finish();

  Limits m_limits;
  State m_state = State::Reading;
  Part m_part = Part::Head;
  int m_failure = 0;
  std::string m_pending;  // what came and is not read yet
  std::string m_line;     // the last line taken from it
  size_t m_left = 0;      // of the body or of the current chunk
  size_t m_trailerBytes = 0;
  bool m_hasLength = false;
  bool m_isChunked = false;
  bool m_expectsContinue = false;

  std::string m_method;
  std::string m_target;
  std::string m_body;
};
