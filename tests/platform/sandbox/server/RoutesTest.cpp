/*
 * Calls Routes::Serve with the text of a request and the address of its sender, and checks the
 * text of the response, so no socket is needed. One test covers a route that throws, the other
 * what a route sees of its request.
 */
#include <gmock/gmock.h>

#include "platform/sandbox/server/Routes.h"
#include "tests/support/ApplicationTest.h"

namespace zovu::sandbox {
namespace {

using testing::HasSubstr;
using testing::Not;

class RoutesTest : public engine::ApplicationTest {};

TEST_F(RoutesTest, ARouteThatThrowsAnswersAJson500ThatSaysNothingOfItsCause) {
    Routes routes(1000);
    routes.Get("/fails", [](const httplib::Request&, httplib::Response&) {
        throw std::runtime_error("the table secret_things is locked");
    });
    const std::string answer = routes.Serve("GET /fails HTTP/1.1\r\nContent-Length: 0\r\n\r\n", {"127.0.0.1", 1});
    EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 500 "));
    EXPECT_THAT(answer, HasSubstr("application/json"));
    EXPECT_THAT(answer, testing::EndsWith(R"({"error":"internal_error"})"));
    // The message of the exception may name internals, so it belongs in the log and not in the
    // answer.
    EXPECT_THAT(answer, Not(HasSubstr("secret_things")));
    // cpp-httplib can put the text of an exception into a response header named EXCEPTION_WHAT, so
    // the headers are checked as well as the body.
    EXPECT_THAT(answer, Not(HasSubstr("EXCEPTION")));
    EXPECT_TRUE(log_.Contains("GET /fails failed: the table secret_things is locked"));
}

TEST_F(RoutesTest, AnswersWithTheAddressThatTheRequestCameFrom) {
    Routes routes(1000);
    routes.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.remote_addr + " " + request.body, "text/plain");
    });
    // The address is handed to Serve beside the text, and the route must find it in remote_addr.
    const std::string answer =
        routes.Serve("POST /echo HTTP/1.1\r\nContent-Length: 5\r\n\r\nhello", {"127.0.0.9", 4321});
    EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 200 "));
    EXPECT_THAT(answer, HasSubstr("Connection: close"));
    EXPECT_THAT(answer, testing::EndsWith("127.0.0.9 hello"));
}

}  // namespace
}  // namespace zovu::sandbox
