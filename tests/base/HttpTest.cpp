/*
 * Sends real requests to a server on the loopback address and checks both the response the caller
 * gets and what the server received. Plain requests go through Get() or Http::Send, which return
 * the finished response, while the transfer tests hold an HttpTransfer and ask it for its state.
 * The secure tests start servers of their own, since the shared one speaks plain HTTP.
 */
#include "base/Http.h"

#include <gmock/gmock.h>

#include "base/Files.h"
#include "base/HttpTransfer.h"
#include "base/Settings.h"
#include "base/Text.h"
#include "support/base/LoopbackServer.h"
#include "support/base/TemporaryHome.h"

namespace {

using Scheme = LoopbackServer::Scheme;

class HttpTest : public testing::Test {
 protected:
  static HttpResponse Get(const std::string& url) { return Http::Send(HttpRequest::Get(url)); }

  TemporaryHome home;
  LoopbackServer server;
};

TEST_F(HttpTest, SendsBodiesFormsAndHeaders) {
  server.Answer("*", "fine");
  // The length is given because the zero byte would otherwise end the text after "a".
  const std::string bytes("a\0b", 3);
  EXPECT_EQ(Http::Send(HttpRequest::Post(server.Url("/Login"), bytes, "application/json")).body, "fine");
  EXPECT_TRUE(Http::Send(HttpRequest::PostForm(server.Url("/form"), {{"MSG", "a&b=é +"}, {"none", ""}})).Ok());
  EXPECT_TRUE(Get(server.Url("/saga?data=a+b/c==")).Ok());

  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].body, bytes);
  EXPECT_EQ(requests[0].headers.at("Content-Type"), "application/json");
  EXPECT_EQ(requests[1].fields.at("MSG"), "a&b=é +");
  // The query arrives as it was written: plus, slash and equals signs are not escaped a second
  // time.
  EXPECT_EQ(requests[2].method + " " + requests[2].target, "GET /saga?data=a+b/c==");
}

TEST_F(HttpTest, TellsItsFailuresApart) {
  server.Answer("/broken", "why", 500);
  const HttpResponse broken = Get(server.Url("/broken"));
  EXPECT_FALSE(broken.Ok());
  EXPECT_EQ(Http::StatusName(broken.status), "InternalServerError");

  server.NeverAnswer("/slow");
  HttpRequest slow = HttpRequest::Get(server.Url("/slow"));
  slow.timeout = TimeSpan::FromMilliseconds(20);
  // The temporary server is gone at the end of this statement, which leaves an address where
  // nobody listens.
  const std::string closedPort = LoopbackServer().Url();
  for (const HttpResponse& response : {Http::Send(slow), Get(closedPort)}) {
    EXPECT_FALSE(response.Ok());
    EXPECT_FALSE(response.isOff);
    EXPECT_EQ(response.status, 0);
  }

  for (const char* url : {"", "/Login", "sagaInsert.aspx?next=http://a"}) {
    const HttpTransfer transfer(HttpRequest::Get(url));
    EXPECT_TRUE(transfer.Response().isOff && !transfer.Response().Ok()) << url;
  }
}

TEST_F(HttpTest, ReadsFilesOnlyWhenAskedAndNeverByRedirect) {
  Files::Write(home.Path() / "my file", "secret");
  HttpRequest request = HttpRequest::Get("file://" + (home.Path() / "my file").string());
  EXPECT_FALSE(Http::Send(request).Ok());
  request.allowFile = true;
  EXPECT_EQ(Http::Send(request).body, "secret");

  server.Handle("/go", [](const LoopbackServer::Request& asked) {
    return LoopbackServer::Reply{.status = 302, .headers = {{"Location", asked.fields.at("to")}}};
  });
  // The request still allows files here, yet a redirect to one must fail. The space becomes %20
  // for the Location header, and Escape then protects the whole address as a query value, which
  // the server undoes once.
  request.url = server.Url("/go?to=" + Http::Escape(Text::Replace(request.url, " ", "%20")));
  EXPECT_FALSE(Http::Send(request).Ok());
  server.Answer("/page", "moved here");
  EXPECT_EQ(Get(server.Url("/go?to=/page")).body, "moved here");
}

TEST_F(HttpTest, ChecksCertificatesAndHostNames) {
  LoopbackServer secure(Scheme::Https);
  secure.Answer("/", "fine");
  EXPECT_EQ(Get(secure.Url("/")).body, "fine");
  // The same server under a name that its certificate does not cover.
  EXPECT_FALSE(Get(Text::Replace(secure.Url("/"), "127.0.0.1", "localhost")).Ok());
  Settings::Set("extra_ca_file", "");
  EXPECT_FALSE(Get(secure.Url("/")).Ok());
  // The two refused connections ended before a request was sent, so the server saw just the first.
  EXPECT_EQ(secure.Requests().size(), 1u);
}

TEST_F(HttpTest, CanBeHeldToTls12) {
  for (const Scheme scheme : {Scheme::Https, Scheme::HttpsTls13Only}) {
    LoopbackServer secure(scheme);
    secure.Answer("/", "fine");
    HttpRequest request = HttpRequest::Get(secure.Url("/"));
    EXPECT_TRUE(Http::Send(request).Ok());
    request.onlyTls12 = true;
    EXPECT_EQ(Http::Send(request).Ok(), scheme == Scheme::Https);
  }
}

TEST_F(HttpTest, ReportsProgress) {
  // One mebibyte is large enough to arrive in several pieces, so progress is reported more than
  // once.
  server.Answer("/pack", std::string(1 << 20, 'x'));
  std::vector<float> steps;
  Http::Send(HttpRequest::Get(server.Url("/pack")), {}, [&](float fraction) { steps.push_back(fraction); });
  ASSERT_GT(steps.size(), 1u);
  EXPECT_TRUE(std::ranges::is_sorted(steps));
  EXPECT_EQ(steps.back(), 1);
}

TEST_F(HttpTest, ATransferRunsBesideTheCallerAndCanBeAbandoned) {
  server.NeverAnswer("/never");
  HttpRequest endless = HttpRequest::Get(server.Url("/never"));
  // With a day to go, the end of the test would hang if destroying the transfer waited for its
  // answer.
  endless.timeout = TimeSpan::FromDays(1);
  const HttpTransfer abandoned(endless);
  // Makes sure that the first transfer is under way, not merely queued, before the second starts.
  ASSERT_TRUE(server.WaitForRequests(1));

  server.Answer("/pack", "bytes");
  const HttpTransfer transfer(HttpRequest::Get(server.Url("/pack")));
  while (!transfer.IsDone()) std::this_thread::yield();
  EXPECT_EQ(transfer.Response().body, "bytes");
  EXPECT_FALSE(abandoned.IsDone());
}

}  // namespace
