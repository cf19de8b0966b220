/*
 * Turns a connection's bytes into one request, in two stages that share `state_`. Bytes gather in
 * `head_` until the blank line, then the headers are parsed and stripped of those this code acts
 * on itself, and what follows goes to the body by counted length or by chunks. Each stage can be
 * left at any byte and taken up at the next call, since what is half read stays in the members.
 * Once the state leaves Reading it does not change, and a completed request is rebuilt with one
 * length computed from the body held.
 */
#include "platform/sandbox/server/RequestReader.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace zovu::sandbox {

namespace {

constexpr std::string_view kEndOfHead = "\r\n\r\n";
/// A chunk's size line, its extensions included, and each trailer line.
constexpr std::size_t kMaxLineBytes = 1024;

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char above 127 may be.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

/// Digits only, as the header allows; none for anything else or a number past what a size holds.
bool ParseSize(std::string_view text, int base, std::size_t& value) {
    if (text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // The whole text must be used up: in base 16 "0x10" stops at the x and fails, and a sign fails
    // at once because the value is unsigned.
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

RequestReader::State RequestReader::Refuse(int status) {
    refusalStatus_ = status;
    return state_ = State::Refused;
}

// Safe to call again after the end: a finished or refused reader returns its state and drops the
// bytes.
RequestReader::State RequestReader::Take(std::string_view bytes) {
    if (state_ != State::Reading) return state_;
    if (!hasHead_) {
        // The end of the head may straddle two pieces: look again from a few bytes before this one.
        const std::size_t from = head_.size() < kEndOfHead.size() ? 0 : head_.size() - kEndOfHead.size() + 1;
        head_.append(bytes);
        const std::size_t end = head_.find(kEndOfHead, from);
        if (end == std::string::npos) return head_.size() > maxHeadBytes_ ? Refuse(431) : state_;
        // The blank line counts toward the limit, and this catches a head that ends within this
        // piece but lies beyond it.
        if (end + kEndOfHead.size() > maxHeadBytes_) return Refuse(431);
        const std::string rest = head_.substr(end + kEndOfHead.size());
        head_.resize(end + 2);  // keeps the last header's CRLF
        if (ReadHead() != State::Reading) return state_;
        hasHead_ = true;
        // Bytes after the blank line already belong to the body. They were copied out first
        // because ReadHead replaces `head_`.
        return Take(rest);
    }
    return isChunked_ ? ReadChunked(bytes) : ReadBody(bytes);
}

RequestReader::State RequestReader::ReadHead() {
    std::string kept;
    std::string_view lines = head_;
    bool hasLength = false;
    bool isFirst = true;
    while (!lines.empty()) {
        // Found on each pass, because Take leaves a CRLF at the end of the last line.
        const std::size_t end = lines.find("\r\n");
        const std::string_view line = lines.substr(0, end);
        lines.remove_prefix(end + 2);
        if (isFirst) {
            isFirst = false;
            kept.append(line).append("\r\n");
            continue;
        }
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos || colon == 0) return Refuse(400);
        const std::string name = Lower(line.substr(0, colon));
        const std::string value = Lower(Trimmed(line.substr(colon + 1)));
        if (name == "content-length") {
            std::size_t length = 0;
            // Repeated lengths pass only when they agree: 5 and 5 is read as 5, while 5 and 6 gets
            // 400.
            if (!ParseSize(value, 10, length) || (hasLength && length != bodyLength_)) return Refuse(400);
            hasLength = true;
            bodyLength_ = length;
        } else if (name == "transfer-encoding") {
            // Anything but a plain chunked body could be read two ways by whatever stands behind.
            if (value != "chunked" || isChunked_) return Refuse(400);
            isChunked_ = true;
        } else if (name == "expect") {
            if (value != "100-continue") return Refuse(417);
            expectsContinue_ = true;
        } else {
            kept.append(line).append("\r\n");
        }
    }
    // A length and chunking together would give the body two possible ends.
    if (isFirst || (hasLength && isChunked_)) return Refuse(400);
    if (bodyLength_ > maxBodyBytes_) return Refuse(413);
    // Without a body there is nothing for the client to hold back, so no "100 Continue" is due.
    if (!isChunked_ && bodyLength_ == 0) expectsContinue_ = false;
    head_ = std::move(kept);
    // The length has passed the limit by now, so the client cannot make this reserve more than
    // `maxBodyBytes_`.
    body_.reserve(isChunked_ ? 0 : bodyLength_);
    if (!isChunked_ && bodyLength_ == 0) state_ = State::Complete;
    return state_;
}

RequestReader::State RequestReader::ReadBody(std::string_view& bytes) {
    // With a length of 10 and 7 bytes held, a piece of 5 gives 3 and the rest is left out; `body_`
    // thus never outgrows `bodyLength_` and the subtraction cannot wrap.
    body_.append(bytes.substr(0, bodyLength_ - body_.size()));
    if (body_.size() == bodyLength_) state_ = State::Complete;
    return state_;
}

// False means either unfinished or over `limit`, which counts the CRLF; callers tell them apart by
// the size of `line_`, and clear it once they have used the line.
bool RequestReader::TakeLine(std::string_view& bytes, std::size_t limit) {
    const std::size_t end = bytes.find('\n');
    line_.append(bytes.substr(0, end == std::string_view::npos ? bytes.size() : end + 1));
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    if (line_.size() > limit) return false;
    return line_.ends_with("\r\n");
}

RequestReader::State RequestReader::ReadChunked(std::string_view& bytes) {
    while (!bytes.empty() && state_ == State::Reading) {
        switch (chunk_) {
            case Chunk::Size: {
                if (!TakeLine(bytes, kMaxLineBytes)) {
                    if (line_.size() > kMaxLineBytes) return Refuse(400);
                    break;
                }
                std::string_view size(line_);
                size.remove_suffix(2);
                // Extensions are cut off: "1A;name=x" leaves "1A", a chunk of 26 bytes.
                size = Trimmed(size.substr(0, size.find(';')));
                if (!ParseSize(size, 16, chunkLeft_)) return Refuse(400);
                // Refused on the size alone, before any of its bytes are held.
                if (chunkLeft_ > maxBodyBytes_ - body_.size()) return Refuse(413);
                line_.clear();
                chunk_ = chunkLeft_ == 0 ? Chunk::Trailer : Chunk::Data;
                break;
            }
            case Chunk::Data: {
                const std::size_t taken = std::min(chunkLeft_, bytes.size());
                body_.append(bytes.substr(0, taken));
                bytes.remove_prefix(taken);
                chunkLeft_ -= taken;
                if (chunkLeft_ == 0) chunk_ = Chunk::DataEnd;
                break;
            }
            case Chunk::DataEnd:
                if (!TakeLine(bytes, 2)) {
                    // A lone CR may still be waiting for its LF; two bytes that are not CRLF mean
                    // the chunk's data did not match its size.
                    if (line_.size() >= 2) return Refuse(400);
                    break;
                }
                line_.clear();
                chunk_ = Chunk::Size;
                break;
            case Chunk::Trailer:
                // Trailers are read and dropped: no route asks for them.
                if (!TakeLine(bytes, kMaxLineBytes)) {
                    if (line_.size() > kMaxLineBytes) return Refuse(400);
                    break;
                }
                // An empty line ends the trailers and with them the request.
                if (line_ == "\r\n") {
                    bodyLength_ = body_.size();
                    state_ = State::Complete;
                }
                line_.clear();
                break;
        }
    }
    return state_;
}

std::string RequestReader::Request() const {
    std::string request;
    // The 32 bytes cover the length line: 20 for its name and line ends, 12 for digits.
    request.reserve(head_.size() + 32 + body_.size());
    request.append(head_).append("Content-Length: ").append(std::to_string(body_.size())).append("\r\n\r\n");
    request.append(body_);
    return request;
}

}  // namespace zovu::sandbox
