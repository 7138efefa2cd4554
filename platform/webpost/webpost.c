/* libwebpost.so: the two entry points of webpost.h over libcurl. */
#include "webpost.h"

#include <curl/curl.h>

#include <errno.h>
#include <limits.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#define WEBPOST_EXPORT __attribute__((visibility("default")))

enum { TEXT_FIELDS = 10 };

typedef struct {
    const char* host;
    const char* path;
    int32_t port;
    const char* content_type;
    const char* file_path; /* null: no file part */
    const char* texts[TEXT_FIELDS];
    int32_t proxy_flag;
    const char* proxy_server;
    int32_t connect_timeout_ms;
    int32_t tries;
    int32_t retry_wait_ms;
    int32_t request_timeout_ms;
    char* reply;
} request_t;

/* One text field streamed from the caller's buffer, so that libcurl keeps no
 * copy of its own of a password. */
typedef struct {
    const char* text;
    size_t length;
    size_t offset;
} field_source_t;

typedef struct {
    char data[WEBPOST_REPLY_MAX];
    size_t length;
} reply_body_t;

static pthread_once_t curl_once = PTHREAD_ONCE_INIT;
static int curl_ready = 0;

static void init_curl(void)
{
    curl_ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
}

__attribute__((destructor)) static void cleanup_curl(void)
{
    if (curl_ready)
        curl_global_cleanup();
}

static size_t read_field(char* buffer, size_t size, size_t count, void* arg)
{
    field_source_t* source = arg;
    size_t room = size * count;
    size_t left = source->length - source->offset;
    size_t n = left < room ? left : room;
    memcpy(buffer, source->text + source->offset, n);
    source->offset += n;
    return n;
}

static int seek_field(void* arg, curl_off_t offset, int origin)
{
    field_source_t* source = arg;
    if (origin != SEEK_SET || offset < 0 || (size_t)offset > source->length)
        return CURL_SEEKFUNC_FAIL;
    source->offset = (size_t)offset;
    return CURL_SEEKFUNC_OK;
}

static size_t take_body(char* data, size_t size, size_t count, void* arg)
{
    reply_body_t* body = arg;
    size_t n = size * count;
    size_t room = sizeof body->data - 1 - body->length;
    size_t kept = n < room ? n : room;
    memcpy(body->data + body->length, data, kept);
    body->length += kept;
    body->data[body->length] = '\0';
    return n;
}

/* A host name or address literal, nothing that could change the URL's shape. */
static int host_is_plain(const char* host)
{
    size_t n = strlen(host);
    if (n == 0 || n > 253)
        return 0;
    if (host[0] == '[')
        return host[n - 1] == ']' && strspn(host + 1, "0123456789abcdefABCDEF:.") == n - 2;
    return strspn(host, "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-.") == n;
}

static int path_is_plain(const char* path)
{
    if (path[0] != '/')
        return 0;
    for (const unsigned char* p = (const unsigned char*)path; *p; ++p)
        if (*p <= ' ' || *p >= 0x7F || *p == '#')
            return 0;
    return 1;
}

/* The test hooks exist in the test variant of the library only (built with
 * WEBPOST_TEST_HOOKS); the library beside the program reads no environment. */
static int32_t port_of(int32_t port)
{
#ifdef WEBPOST_TEST_HOOKS
    const char* text = getenv(WEBPOST_TEST_PORT_ENV);
    if (text && *text) {
        char* end = NULL;
        errno = 0;
        long value = strtol(text, &end, 10);
        if (errno == 0 && *end == '\0' && value > 0 && value <= 65535)
            return (int32_t)value;
    }
#endif
    return port;
}

static const char* test_ca_file(void)
{
#ifdef WEBPOST_TEST_HOOKS
    return getenv(WEBPOST_TEST_CA_FILE_ENV);
#else
    return NULL;
#endif
}

/* The reply body as a result: a decimal integer with blanks around it. */
static int32_t result_of(const char* body)
{
    const char* blanks = " \t\r\n";
    const char* p = body + strspn(body, blanks);
    if (*p == '\0')
        return WEBPOST_E_REPLY;
    char* end = NULL;
    errno = 0;
    long long value = strtoll(p, &end, 10);
    if (end == p || errno != 0 || value < INT32_MIN || value > INT32_MAX)
        return WEBPOST_E_REPLY;
    if (end[strspn(end, blanks)] != '\0')
        return WEBPOST_E_REPLY;
    return (int32_t)value;
}

static int32_t transport_code(CURLcode code)
{
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
        return WEBPOST_E_CONNECT;
    case CURLE_OPERATION_TIMEDOUT:
        return WEBPOST_E_TIMEOUT;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        return WEBPOST_E_CERTIFICATE;
    case CURLE_READ_ERROR:
        return WEBPOST_E_FILE;
    default:
        return WEBPOST_E_INTERNAL;
    }
}

static int32_t send_once(CURL* curl, const request_t* r, const char* url, reply_body_t* body)
{
    field_source_t sources[TEXT_FIELDS];
    curl_mime* mime = curl_mime_init(curl);
    if (!mime)
        return WEBPOST_E_INTERNAL;
    int32_t result = 0;
    for (int i = 0; i < TEXT_FIELDS && result == 0; ++i) {
        if (!r->texts[i])
            continue;
        char name[8];
        snprintf(name, sizeof name, "text%d", i + 1);
        sources[i].text = r->texts[i];
        sources[i].length = strlen(r->texts[i]);
        sources[i].offset = 0;
        curl_mimepart* part = curl_mime_addpart(mime);
        if (!part || curl_mime_name(part, name) != CURLE_OK
            || curl_mime_data_cb(part, (curl_off_t)sources[i].length, read_field, seek_field, NULL,
                                 &sources[i]) != CURLE_OK)
            result = WEBPOST_E_INTERNAL;
    }
    if (result == 0 && r->file_path) {
        curl_mimepart* part = curl_mime_addpart(mime);
        if (!part || curl_mime_name(part, "file") != CURLE_OK
            || curl_mime_filedata(part, r->file_path) != CURLE_OK
            || (r->content_type && *r->content_type && curl_mime_type(part, r->content_type) != CURLE_OK))
            result = WEBPOST_E_INTERNAL;
    }

    const char* ca_file = test_ca_file();
    const int use_proxy = r->proxy_flag != 0 && r->proxy_server && *r->proxy_server;
    body->length = 0;
    body->data[0] = '\0';
    if (result == 0) {
        curl_easy_reset(curl);
        int ok = curl_easy_setopt(curl, CURLOPT_URL, url) == CURLE_OK
              && curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https") == CURLE_OK
              && curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L) == CURLE_OK
              && curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK
              && curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK
              && curl_easy_setopt(curl, CURLOPT_PROXY, use_proxy ? r->proxy_server : "") == CURLE_OK
              && curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, (long)r->connect_timeout_ms) == CURLE_OK
              && curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, (long)r->request_timeout_ms) == CURLE_OK
              && curl_easy_setopt(curl, CURLOPT_MIMEPOST, mime) == CURLE_OK
              && curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, take_body) == CURLE_OK
              && curl_easy_setopt(curl, CURLOPT_WRITEDATA, body) == CURLE_OK;
        if (ok && ca_file && *ca_file)
            ok = curl_easy_setopt(curl, CURLOPT_CAINFO, ca_file) == CURLE_OK
              && curl_easy_setopt(curl, CURLOPT_CAPATH, NULL) == CURLE_OK;
        if (!ok)
            result = WEBPOST_E_INTERNAL;
    }
    if (result == 0) {
        CURLcode code = curl_easy_perform(curl);
        if (code != CURLE_OK) {
            result = transport_code(code);
        } else {
            long status = 0;
            curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
            result = status == 200 ? result_of(body->data) : WEBPOST_E_HTTP_STATUS;
        }
    }
    curl_easy_setopt(curl, CURLOPT_MIMEPOST, NULL);
    curl_mime_free(mime);
    return result;
}

static void wait_ms(int32_t ms)
{
    if (ms <= 0)
        return;
    struct timespec t = {ms / 1000, (long)(ms % 1000) * 1000000L};
    while (nanosleep(&t, &t) != 0 && errno == EINTR) {
    }
}

static int32_t run_request(const request_t* r)
{
    if (r->reply)
        r->reply[0] = '\0';
    if (!r->host || !host_is_plain(r->host) || !r->path || !path_is_plain(r->path) || !r->texts[0]
        || !*r->texts[0])
        return WEBPOST_E_ARGUMENT;
    const int32_t port = port_of(r->port);
    if (port <= 0 || port > 65535)
        return WEBPOST_E_ARGUMENT;
    if (r->file_path) {
        FILE* f = fopen(r->file_path, "rb");
        if (!f)
            return WEBPOST_E_FILE;
        fclose(f);
    }
    pthread_once(&curl_once, init_curl);
    if (!curl_ready)
        return WEBPOST_E_INTERNAL;

    const size_t url_size = strlen(r->host) + strlen(r->path) + 32;
    char* url = malloc(url_size);
    CURL* curl = curl_easy_init();
    reply_body_t* body = calloc(1, sizeof *body);
    int32_t result = WEBPOST_E_INTERNAL;
    if (url && curl && body) {
        snprintf(url, url_size, "https://%s:%d%s", r->host, (int)port, r->path);
        const int32_t tries = r->tries > 0 ? r->tries : 1;
        for (int32_t attempt = 1;; ++attempt) {
            result = send_once(curl, r, url, body);
            const int again = result == WEBPOST_E_CONNECT || result == WEBPOST_E_TIMEOUT;
            if (!again || attempt >= tries)
                break;
            wait_ms(r->retry_wait_ms);
        }
        if (r->reply) {
            memcpy(r->reply, body->data, body->length);
            r->reply[body->length] = '\0';
        }
    }
    if (curl)
        curl_easy_cleanup(curl);
    free(body);
    free(url);
    return result;
}

WEBPOST_EXPORT int32_t HttpFileUpLoad_wbin(WEBPOST_UPLOAD_PARAMETERS)
{
    (void)wide_path;
    if (!narrow_path || !*narrow_path)
        return WEBPOST_E_ARGUMENT;
    const request_t r = {host, path, port, content_type, narrow_path,
                         {text1, text2, text3, text4, text5, text6, text7, text8, text9, text10},
                         proxy_flag, proxy_server, connect_timeout_ms, tries, retry_wait_ms,
                         request_timeout_ms, reply};
    return run_request(&r);
}

WEBPOST_EXPORT int32_t HttpPost(WEBPOST_POST_PARAMETERS)
{
    (void)reserved;
    const request_t r = {host, path, port, NULL, NULL,
                         {text1, text2, text3, text4, text5, text6, text7, text8, text9, text10},
                         proxy_flag, proxy_server, connect_timeout_ms, tries, retry_wait_ms,
                         request_timeout_ms, reply};
    return run_request(&r);
}
