/* Linked into every executable of the sanitizer build (YqToolchain.cmake): the runtime's own
 * defaults, which ASAN_OPTIONS still overrides flag by flag.
 *
 * intercept_tls_get_addr=0: with it on, the runtime records each thread's dynamic TLS block
 * (a loaded module's thread-local storage) by guessing at glibc's layout. glibc takes those
 * blocks from malloc, and a block that starts 16 bytes into a page (about one in 256) is read as
 * having glibc 2.19's header in front: the sanitizer allocator's chunk header is taken for the
 * block's start and size, and at exit the leak checker's tracer scans that bogus range, crashes
 * ("Tracer caught signal 11") and checks nothing. Off, the blocks are still scanned: they are
 * heap chunks reached through the thread's DTV from its thread descriptor, which the check scans
 * with the static TLS. */
__attribute__((visibility("default"))) const char* __asan_default_options(void);
const char* __asan_default_options(void) { return "intercept_tls_get_addr=0"; }
