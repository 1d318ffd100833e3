#pragma once

#include "client/http/HTTP.h"

#include <memory>
#include <string>

// Begins the HTTP exchange of an API or web request: a GET, or a multipart POST of the
// form. The logged-in user's id and session go with it only when the URL is the main
// service's; the static host never sees them. Null when the form holds every boundary.
std::unique_ptr<HTTPConnection> BeginServiceExchange(const std::string &url, bool post, const HTTPForm &form);
