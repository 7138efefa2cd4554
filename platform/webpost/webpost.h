/* webpost: the tool's HTTP client library for the service server.
 *
 * libwebpost.so exports the two entry points below; the program loads it by
 * absolute path from its own folder for each request and resolves them by
 * name. Their names, argument lists and results are fixed.
 *
 * Wire form. Each call is one HTTPS POST to https://HOST:PORT/PATH whose body
 * is multipart form data: the text fields that are not null, as the named
 * fields "text1" to "text10", and for the upload the file, as the field
 * "file" with the file's bare name and the given content type. The server
 * answers HTTP 200 with a decimal integer in the body (blanks around it are
 * allowed); that integer is the call's result. 0 and positive results mean
 * success; the server's own negative codes lie between -1 and -999.
 *
 * Transport security. TLS certificate and host-name verification are always
 * on; trust is the system's CA store. No argument can turn either off.
 *
 * Time and tries. connect_timeout_ms bounds each connection attempt and
 * request_timeout_ms each whole request. A request that fails for lack of a
 * connection or by time-out is tried again after retry_wait_ms, at most
 * tries times in all (at least once). A refused certificate, an answer of the
 * server or a fault in the arguments is never tried again.
 *
 * Proxy. When proxy_flag is not 0 and proxy_server is a text that is not
 * empty, the request goes through that proxy ("host:port" or a proxy URL);
 * otherwise it goes direct, whatever the environment says.
 *
 * Reply. reply, when not null, receives the server's reply body as a
 * zero-terminated text of at most WEBPOST_REPLY_MAX - 1 bytes (longer bodies
 * are shortened); the caller's buffer must hold WEBPOST_REPLY_MAX bytes.
 *
 * Test variant. The library built with WEBPOST_TEST_HOOKS (libwebpost_test.so,
 * which only the tests load) reads two environment variables: when
 * WEBPOST_TEST_CA_FILE names a file, that file of CA certificates replaces the
 * system's CA store (the verification stays on), and WEBPOST_TEST_PORT, when
 * it holds a port number, replaces the port argument. libwebpost.so, the
 * library beside the program, has no such hooks.
 */
#ifndef WYK_WEBPOST_H
#define WYK_WEBPOST_H

#include <stdint.h>
#include <wchar.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Size of the reply buffer a caller hands over. */
#define WEBPOST_REPLY_MAX 2048

/* Results of the library's own, outside the server's codes. */
#define WEBPOST_E_ARGUMENT (-6001)    /* host, path or login ID missing or empty, bad port: no request */
#define WEBPOST_E_FILE (-6002)        /* the upload's file cannot be read: no request */
#define WEBPOST_E_CONNECT (-6003)     /* no connection to the server or the proxy */
#define WEBPOST_E_CERTIFICATE (-6004) /* the server's certificate or host name was refused */
#define WEBPOST_E_TIMEOUT (-6005)     /* no complete answer in time */
#define WEBPOST_E_HTTP_STATUS (-6006) /* the server answered with an HTTP status other than 200 */
#define WEBPOST_E_REPLY (-6007)       /* the reply body is not a decimal integer */
#define WEBPOST_E_INTERNAL (-6008)    /* the library could not set the request up */

/* Environment variables of the test variant's hooks. */
#define WEBPOST_TEST_CA_FILE_ENV "WEBPOST_TEST_CA_FILE"
#define WEBPOST_TEST_PORT_ENV "WEBPOST_TEST_PORT"

/* Uploads one file. wide_path and narrow_path name the same file; the file is
 * read through narrow_path (UTF-8). text1 is the member login ID and must not
 * be empty. */
#define WEBPOST_UPLOAD_PARAMETERS                                                                        \
    const char *host, const char *path, int32_t port, const char *content_type, const wchar_t *wide_path, \
        const char *narrow_path, const char *text1, const char *text2, const char *text3, const char *text4, \
        const char *text5, const char *text6, const char *text7, const char *text8, const char *text9,      \
        const char *text10, int32_t proxy_flag, const char *proxy_server, int32_t connect_timeout_ms,       \
        int32_t tries, int32_t retry_wait_ms, int32_t request_timeout_ms, char *reply
typedef int32_t HttpFileUpLoad_wbin_fn(WEBPOST_UPLOAD_PARAMETERS);

/* Posts the text fields alone. text1 is the member login ID and must not be
 * empty. reserved is 0. */
#define WEBPOST_POST_PARAMETERS                                                                          \
    const char *host, const char *path, int32_t port, const char *text1, const char *text2,              \
        const char *text3, const char *text4, const char *text5, const char *text6, const char *text7,     \
        const char *text8, const char *text9, const char *text10, int32_t proxy_flag,                      \
        const char *proxy_server, int32_t connect_timeout_ms, int32_t tries, int32_t retry_wait_ms,        \
        int32_t request_timeout_ms, int32_t reserved, char *reply
typedef int32_t HttpPost_fn(WEBPOST_POST_PARAMETERS);

/* The entry points, exported under these names. The library defines them
 * with the parameter lists above, so their names and order are written once. */
#define WEBPOST_UPLOAD_ENTRY "HttpFileUpLoad_wbin"
#define WEBPOST_POST_ENTRY "HttpPost"
extern HttpFileUpLoad_wbin_fn HttpFileUpLoad_wbin;
extern HttpPost_fn HttpPost;

#ifdef __cplusplus
}
#endif

#endif
