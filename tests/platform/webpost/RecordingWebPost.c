/* A stand-in for libwebpost.so that records the arguments of its last call as
 * one text line, for tests of the client's argument lists. */
#include "webpost/webpost.h"

#include <stdio.h>
#include <string.h>

#define EXPORT __attribute__((visibility("default")))

static char recorded[8192];

static void add(const char* text)
{
    size_t used = strlen(recorded);
    snprintf(recorded + used, sizeof recorded - used, "%s%s", used ? "|" : "", text ? text : "(null)");
}

static void add_number(int32_t value)
{
    char text[16];
    snprintf(text, sizeof text, "%d", (int)value);
    add(text);
}

static void add_wide(const wchar_t* text)
{
    char narrow[1024] = "";
    size_t n = 0;
    if (!text) {
        add(NULL);
        return;
    }
    for (; text[n] && n + 1 < sizeof narrow; ++n)
        narrow[n] = text[n] < 0x80 ? (char)text[n] : '?';
    narrow[n] = '\0';
    add(narrow);
}

EXPORT const char* RecordedWebPostCall(void)
{
    return recorded;
}

EXPORT int32_t HttpFileUpLoad_wbin(WEBPOST_UPLOAD_PARAMETERS)
{
    recorded[0] = '\0';
    add("upload");
    add(host);
    add(path);
    add_number(port);
    add(content_type);
    add_wide(wide_path);
    add(narrow_path);
    const char* texts[] = {text1, text2, text3, text4, text5, text6, text7, text8, text9, text10};
    for (int i = 0; i < 10; ++i)
        add(texts[i]);
    add_number(proxy_flag);
    add(proxy_server);
    const int32_t numbers[] = {connect_timeout_ms, tries, retry_wait_ms, request_timeout_ms};
    for (int i = 0; i < 4; ++i)
        add_number(numbers[i]);
    add(reply ? "reply" : NULL);
    return 17;
}

EXPORT int32_t HttpPost(WEBPOST_POST_PARAMETERS)
{
    recorded[0] = '\0';
    add("post");
    add(host);
    add(path);
    add_number(port);
    const char* texts[] = {text1, text2, text3, text4, text5, text6, text7, text8, text9, text10};
    for (int i = 0; i < 10; ++i)
        add(texts[i]);
    add_number(proxy_flag);
    add(proxy_server);
    const int32_t numbers[] = {connect_timeout_ms, tries, retry_wait_ms, request_timeout_ms};
    for (int i = 0; i < 4; ++i)
        add_number(numbers[i]);
    add_number(reserved);
    /* The login check's reply buffer is 3072 bytes, zero-filled. */
    int zero = 1;
    for (int i = 0; reply && i < 3072; ++i)
        zero = zero && reply[i] == 0;
    add(reply ? (zero ? "reply3072" : "reply-dirty") : NULL);
    return 23;
}
