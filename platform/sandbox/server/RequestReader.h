#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zovu::sandbox {

/// Gathers one HTTP/1.1 request from a connection's bytes as they come, holding no more of it than its limits allow:
/// a body that would pass `maxBodyBytes` is refused as soon as its length or the chunk that crosses the limit is
/// announced, before its bytes are read. The request it gives is framed by a Content-Length, whatever the client chose.
class RequestReader {
public:
    enum class State { Reading, Complete, Refused };

    RequestReader(std::size_t maxHeadBytes, std::size_t maxBodyBytes)
        : maxHeadBytes_(maxHeadBytes), maxBodyBytes_(maxBodyBytes) {}

    /// Takes the next bytes of the connection. Bytes past a complete request are ignored.
    State Take(std::string_view bytes);
    State Current() const { return state_; }

    /// Once the head has come: whether the client waits for "100 Continue" before it sends a body.
    bool ExpectsContinue() const { return expectsContinue_; }
    /// Once complete: the request line and headers, with the body's length, and the body.
    std::string Request() const;
    /// Once refused: 400 for a request that cannot be read, 413 for a body over the limit, 431 for a head over it.
    int RefusalStatus() const { return refusalStatus_; }

private:
    enum class Chunk { Size, Data, DataEnd, Trailer };

    State Refuse(int status);
    State ReadHead();
    State ReadBody(std::string_view& bytes);
    State ReadChunked(std::string_view& bytes);
    /// Takes bytes up to a CRLF into `line_`; false while the line is not whole.
    bool TakeLine(std::string_view& bytes, std::size_t limit);

    std::size_t maxHeadBytes_;
    std::size_t maxBodyBytes_;
    State state_ = State::Reading;
    bool hasHead_ = false;
    bool isChunked_ = false;
    bool expectsContinue_ = false;
    int refusalStatus_ = 0;
    /// The head without its length and framing headers, ending before its blank line.
    std::string head_;
    std::string body_;
    std::size_t bodyLength_ = 0;
    Chunk chunk_ = Chunk::Size;
    std::size_t chunkLeft_ = 0;
    std::string line_;
};

}  // namespace zovu::sandbox
