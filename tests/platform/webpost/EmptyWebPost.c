/* A library that loads but lacks both entry points of libwebpost.so. */
__attribute__((visibility("default"))) int NotAWebPostEntry(void)
{
    return 0;
}
