/*
 * Feeds bytes to a RequestReader and checks the state it reaches, the HTTP status that goes with a
 * failure, and the body it has gathered. Small limits keep the oversized requests short. The first
 * test runs a table of requests, each through two new readers; the second follows one request from
 * its head to its body.
 */
#include "account_server/RequestReader.h"

#include <gtest/gtest.h>

namespace {

using State = RequestReader::State;

constexpr RequestReader::Limits kSmall{.headBytes = 200, .bodyBytes = 10};
// Stops short of the blank line that ends a head, so that a case can add headers of its own.
constexpr char kHead[] = "POST /WriteGameLog/UpdateChip HTTP/1.1\r\nHost: x\r\n";

struct Case {
  std::string name;
  std::string bytes;
  State state;
  // The HTTP status of a failure, 0 in the other states.
  int failure = 0;
  std::string body = {};  // once done
};

// Whole, and a byte at a time: a request reads the same however it is cut.
TEST(RequestReaderTest, ReadsABodyOfEitherFormWithinItsLimitsAndRefusesTheRest) {
  const std::string head = kHead;
  // With 10 bytes of body allowed, a Content-Length of 11 fails before any body has come, and so
  // does the chunk size b, which is 11 in hex. Chunks of 6 and 5 fail at the second size, where
  // the sum reaches 11. Sizes too long for a number give 400 and not 413. A chunk's extension
  // (;x=1) and the trailer (A: b) stay out of the body.
  const std::vector<Case> cases = {
      {"a sized body", head + "Content-Length: 5\r\n\r\nhello", State::Done, 0, "hello"},
      {"no body", "GET /WriteGameLog HTTP/1.0\r\n\r\n", State::Done},
      {"chunks", head + "Transfer-Encoding: chunked\r\n\r\n3;x=1\r\nhel\r\n2\r\nlo\r\n0\r\nA: b\r\n\r\n", State::Done,
       0, "hello"},
      {"a body still coming", head + "Content-Length: 5\r\n\r\nhel", State::Reading},
      {"chunks still coming", head + "Transfer-Encoding: chunked\r\n\r\n3\r\nhel\r\n", State::Reading},
      {"a sized body too large", head + "Content-Length: 11\r\n\r\n", State::Failed, 413},
      {"a size beyond any number", head + "Content-Length: 99999999999999999999999\r\n\r\n", State::Failed, 400},
      {"a chunk too large", head + "Transfer-Encoding: chunked\r\n\r\nb\r\n", State::Failed, 413},
      {"a chunk beyond any number", head + "Transfer-Encoding: chunked\r\n\r\nfffffffffffffffffff\r\n", State::Failed,
       400},
      {"chunks that add up too large", head + "Transfer-Encoding: chunked\r\n\r\n6\r\nhello \r\n5\r\n", State::Failed,
       413},
      {"a chunk that overruns its size", head + "Transfer-Encoding: chunked\r\n\r\n1\r\nhel\r\n", State::Failed, 400},
      {"a chunk size that is no number", head + "Transfer-Encoding: chunked\r\n\r\nzz\r\n", State::Failed, 400},
      {"both a size and chunks", head + "Content-Length: 3\r\nTransfer-Encoding: chunked\r\n\r\n", State::Failed, 400},
      {"two sizes", head + "Content-Length: 3\r\nContent-Length: 4\r\n\r\n", State::Failed, 400},
      {"another encoding", head + "Transfer-Encoding: gzip\r\n\r\n", State::Failed, 501},
      {"a header without a colon", head + "Oops\r\n\r\n", State::Failed, 400},
      {"no version", "POST /WriteGameLog\r\n\r\n", State::Failed, 400},
      {"a head too large", head + "A: " + std::string(200, 'a'), State::Failed, 431},
      {"a trailer too large", head + "Transfer-Encoding: chunked\r\n\r\n0\r\nA: " + std::string(300, 'a'),
       State::Failed, 431},
  };
  for (const Case& test : cases) {
    RequestReader whole(kSmall);
    EXPECT_EQ(whole.Feed(test.bytes), test.state) << test.name;
    EXPECT_EQ(whole.FailureStatus(), test.failure) << test.name;
    if (test.state == State::Done) {
      EXPECT_EQ(whole.Body(), test.body) << test.name;
    }

    RequestReader dripped(kSmall);
    // Bytes go on coming after a failure, as in the chunk of size 1 that carries "hel", so a
    // failed reader has to keep its state and its first status.
    for (const char byte : test.bytes) dripped.Feed(std::string_view(&byte, 1));
    EXPECT_EQ(dripped.GetState(), test.state) << test.name;
    EXPECT_EQ(dripped.FailureStatus(), test.failure) << test.name;
    if (test.state == State::Done) {
      EXPECT_EQ(dripped.Body(), test.body) << test.name;
    }
  }
}

TEST(RequestReaderTest, NamesTheTargetAndWaitsForContinueWhenAsked) {
  RequestReader reader(kSmall);
  // Header names and the expected value count in any mix of cases. The head is whole here, but two
  // bytes of body are still to come.
  EXPECT_EQ(reader.Feed(std::string(kHead) + "expect: 100-Continue\r\ncontent-length: 2\r\n\r\n"), State::Reading);
  EXPECT_TRUE(reader.ExpectsContinue());
  // Just the two announced bytes are taken; what follows them stays out of the body.
  EXPECT_EQ(reader.Feed("{}and what follows"), State::Done);
  EXPECT_EQ(reader.Method(), "POST");
  EXPECT_EQ(reader.Target(), "/WriteGameLog/UpdateChip");
  EXPECT_EQ(reader.Body(), "{}");
}

}  // namespace
