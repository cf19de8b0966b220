/*
 * Feeds text straight into RequestReader, without a socket, and checks what state it ends in. Feed
 * cuts the text into pieces, since a network may split a request anywhere. Accepted requests must
 * come out in one form, with the body decoded and a Content-Length of its true size, whatever
 * framing they came in. Refused ones must give the right status as soon as the bytes so far prove
 * them wrong.
 */
#include <gmock/gmock.h>

#include "platform/sandbox/server/RequestReader.h"

namespace zovu::sandbox {
namespace {

using State = RequestReader::State;

// Limits small enough for short cases to reach: a body of 10 bytes passes and a length of 11 is
// refused.
constexpr std::size_t kHead = 200;
constexpr std::size_t kBody = 10;

/// Feeds the bytes in pieces of `piece`, and stops at the first state other than reading.
State Feed(RequestReader& reader, std::string_view bytes, std::size_t piece) {
    // Stopping at the first final state matters for refusals: the reader gets no further bytes
    // that could change its verdict. substr shortens the last piece by itself.
    for (std::size_t at = 0; at < bytes.size() && reader.Current() == State::Reading; at += piece)
        reader.Take(bytes.substr(at, piece));
    return reader.Current();
}

TEST(RequestReaderTest, GivesAWholeRequestFramedByItsLengthHoweverItArrives) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string request;
    };
    // In the case with chunks, 3 bytes of abc and 6 bytes of line breaks around 34 make the length
    // 9. Line breaks inside a chunk are data, so its end is found by counting and not by
    // searching.
    const std::vector<Case> cases = {
        {"no body", "GET / HTTP/1.1\r\nHost: a\r\n\r\n", "GET / HTTP/1.1\r\nHost: a\r\nContent-Length: 0\r\n\r\n"},
        {"a length", "PUT /x HTTP/1.1\r\ncontent-length: 3\r\n\r\nabcEXTRA",
         "PUT /x HTTP/1.1\r\nContent-Length: 3\r\n\r\nabc"},
        {"chunks with an extension and a trailer",
         "PUT /x HTTP/1.1\r\nTransfer-Encoding: Chunked\r\n\r\n3;name=v\r\nabc\r\n6\r\n\r\n34\r\n\r\n0\r\nT: 1\r\n\r\n",
         "PUT /x HTTP/1.1\r\nContent-Length: 9\r\n\r\nabc\r\n34\r\n"},
        {"exactly the limit", "PUT /x HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\na\r\n0123456789\r\n0\r\n\r\n",
         "PUT /x HTTP/1.1\r\nContent-Length: 10\r\n\r\n0123456789"},
    };
    for (const Case& each : cases) {
        // Single bytes split every line break, sevens cut at odd places, and the whole text puts
        // EXTRA into the same Take as the request that it must not join.
        for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, each.bytes.size()}) {
            SCOPED_TRACE(testing::Message() << each.name << ", pieces of " << piece);
            RequestReader reader(kHead, kBody);
            ASSERT_EQ(Feed(reader, each.bytes, piece), State::Complete);
            EXPECT_EQ(reader.Request(), each.request);
        }
    }
}

TEST(RequestReaderTest, RefusesWhatCannotBeReadOneWayOrPassesALimitBeforeHoldingIt) {
    struct Case {
        const char* name;
        std::string bytes;
        int status;
    };
    // The line before the filler and the name take 19 bytes, so with 200 more the head passes its
    // limit of 200.
    const std::string longHead = "GET / HTTP/1.1\r\nX: " + std::string(kHead, 'a') + "\r\n\r\n";
    // In the case of a chunk past the limit, 5 bytes are held and 6 more announced, which makes 11
    // against 10. The head that never ends has no blank line, so its refusal cannot wait for one.
    const std::vector<Case> cases = {
        {"a length past the limit", "PUT /x HTTP/1.1\r\nContent-Length: 11\r\n\r\n", 413},
        // Refused on the size line alone: not one byte of the chunk has come.
        {"a chunk past the limit", "PUT /x HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nabcde\r\n6\r\n", 413},
        {"a chunk size past any number", "PUT /x HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nfffffffffffffffffff\r\n",
         400},
        {"a head past its limit", longHead, 431},
        {"a head that never ends", "GET / HTTP/1.1\r\nX: " + std::string(2 * kHead, 'a'), 431},
        {"a length and chunks", "PUT /x HTTP/1.1\r\nContent-Length: 3\r\nTransfer-Encoding: chunked\r\n\r\n", 400},
        {"two lengths", "PUT /x HTTP/1.1\r\nContent-Length: 3\r\nContent-Length: 4\r\n\r\n", 400},
        {"a length with a sign", "PUT /x HTTP/1.1\r\nContent-Length: +3\r\n\r\n", 400},
        {"another encoding", "PUT /x HTTP/1.1\r\nTransfer-Encoding: gzip, chunked\r\n\r\n", 400},
        {"a size that is not hex", "PUT /x HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", 400},
        {"a chunk without its end", "PUT /x HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n1\r\naXY", 400},
        {"a header without a name", "GET / HTTP/1.1\r\n: a\r\n\r\n", 400},
        {"another expectation", "PUT /x HTTP/1.1\r\nExpect: later\r\nContent-Length: 1\r\n\r\n", 417},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        RequestReader reader(kHead, kBody);
        EXPECT_EQ(Feed(reader, each.bytes, 3), State::Refused);
        EXPECT_EQ(reader.RefusalStatus(), each.status);
    }
}

TEST(RequestReaderTest, SaysWhenTheClientWaitsToSendItsBody) {
    RequestReader reader(kHead, kBody);
    // The head is complete but two bytes of body are owed, so the state stays at reading while the
    // reader reports that the client waits for a go-ahead.
    EXPECT_EQ(reader.Take("PUT /x HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 2\r\n\r\n"), State::Reading);
    EXPECT_TRUE(reader.ExpectsContinue());
    EXPECT_EQ(reader.Take("ok"), State::Complete);
    // The Expect header is gone from the result, since the wait has been dealt with by then.
    EXPECT_EQ(reader.Request(), "PUT /x HTTP/1.1\r\nContent-Length: 2\r\n\r\nok");
}

}  // namespace
}  // namespace zovu::sandbox
