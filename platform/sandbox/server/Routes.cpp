/*
 * Runs the HTTP library over strings in memory instead of a socket. Serve wraps a request in a
 * stream, the library parses it, picks the route and writes to the same stream, and the gathered
 * bytes become the answer. Each call has its own stream, so calls share only the server's routes
 * and settings.
 */
#include "platform/sandbox/server/Routes.h"

#include "platform/sandbox/RouteSupport.h"

namespace zovu::sandbox {

namespace {

/// A request that has come whole, and the answer that the routes write.
class WholeRequest final : public httplib::Stream {
public:
    // Holds references only, so the request and the peer must outlive the stream.
    WholeRequest(const std::string& request, const Peer& peer) : request_(request), peer_(peer) {}

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    ssize_t read(char* bytes, size_t size) override {
        // `read_` never passes the request's size, so this cannot wrap; at the end it gives 0,
        // which the library takes as the end of input.
        const std::size_t taken = std::min(size, request_.size() - read_);
        std::copy_n(request_.data() + read_, taken, bytes);
        read_ += taken;
        return static_cast<ssize_t>(taken);
    }
    ssize_t write(const char* bytes, size_t size) override {
        answer_.append(bytes, size);
        return static_cast<ssize_t>(size);
    }
    // The library fills `request.remote_addr` from here, and the sign-in throttle counts by that
    // address.
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = peer_.Address;
        port = peer_.Port;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        ip.clear();
        port = 0;
    }
    socket_t socket() const override { return INVALID_SOCKET; }

    std::string& Answer() { return answer_; }

private:
    const std::string& request_;
    const Peer& peer_;
    std::size_t read_ = 0;
    std::string answer_;
};

}  // namespace

Routes::Routes(std::size_t maxBodyBytes) {
    set_payload_max_length(maxBodyBytes);
    set_keep_alive_max_count(1);
    set_exception_handler([](const httplib::Request& request, httplib::Response& response, std::exception_ptr error) {
        try {
            // An exception_ptr can be examined only by throwing it again.
            std::rethrow_exception(error);
        } catch (const std::exception& exception) {
            ReplyFailure(request, response, exception.what());
        } catch (...) {
            ReplyFailure(request, response, "an exception that is not a std::exception");
        }
    });
}

std::string Routes::Serve(const std::string& request, const Peer& peer) {
    WholeRequest stream(request, peer);
    bool isClosed = false;
    // The `true` tells the library that the connection closes after this answer.
    process_request(stream, true, isClosed, [](httplib::Request&) {});
    // The move is needed because Answer gives a reference to a member, which would otherwise be
    // copied.
    return std::move(stream.Answer());
}

}  // namespace zovu::sandbox
