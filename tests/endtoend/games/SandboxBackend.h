/*
 * Plays a client of the reward backend for the tests. A device credential is traded for an ID
 * token, and that token for a registration or a session, so both of these begin with IdToken. The
 * requests all pass through the running sandbox given to the constructor, and nothing is kept
 * between calls.
 */
#pragma once

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "tests/endtoend/games/SandboxProcess.h"

namespace zovu::client {

constexpr const char* kWebClientId = "100000000001-zovu.sandbox.invalid";

/// The reward backend as another program sees it, through the sandbox's routes.
class Backend {
public:
    explicit Backend(const SandboxProcess& sandbox) : sandbox_(sandbox) {}

    nlohmann::json Call(const std::string& method, const std::string& path, const nlohmann::json& body = {},
                        const std::string& session = {}, int* status = nullptr) const {
        return sandbox_.CallBackend(method, path, body, session, status);
    }

    std::string IdToken(const QString& account) const {
        const nlohmann::json body = {{"account", account.toStdString()},
                                     {"credential", sandbox_.CredentialOf(account).toStdString()},
                                     {"audience", kWebClientId}};
        // A JSON object without the field gives an empty token, while an empty or malformed answer
        // is no object and makes value throw.
        return Call("POST", "/signin/token", body).value("idToken", "");
    }

    void Register(const QString& account, const std::string& nickname) const {
        // Call does not throw on an HTTP refusal, so the status has to be fetched and checked
        // here.
        int status = 0;
        Call("POST", "/api/auth/register", {{"GoogleIdToken", IdToken(account)}, {"Nickname", nickname}}, {}, &status);
        if (status != 200) throw std::runtime_error("The sandbox refused the registration");
    }

    std::string SessionOf(const QString& account) const {
        return Call("POST", "/api/auth/google-login", {{"GoogleIdToken", IdToken(account)}}).value("token", "");
    }

private:
    // Held by reference, so the sandbox must be declared before this object and outlive it.
    const SandboxProcess& sandbox_;
};

}  // namespace zovu::client
