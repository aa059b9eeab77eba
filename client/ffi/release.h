#ifndef CORVANTA_RELEASE_H
#define CORVANTA_RELEASE_H
/*
 * The release the program and its client library are built as, and the ELF note that
 * carries it inside the library.
 *
 * The program opens the library by file name, so whatever file is found there is what it
 * talks to. The requests and events that cross the C interface change between releases
 * while the export names stay, so a library of another release would be bound without a
 * complaint and then read the program's messages differently. The library therefore
 * carries its release in a note of its own (owner "Corvanta", type 1, the release text
 * with its NUL as the description), placed by CORVANTA_RELEASE_NOTE in one of its
 * translation units, and the program reads that note from the loaded image before it
 * calls anything, refusing a library whose note is missing or holds another release.
 */

#define CORVANTA_RELEASE "1.9.2+5033"
#define CORVANTA_RELEASE_NOTE_OWNER "Corvanta"
#define CORVANTA_RELEASE_NOTE_TYPE 1

/* At file scope, once per library: an allocated SHT_NOTE section, which the linker puts
 * in a PT_NOTE segment of the loaded image. */
#define CORVANTA_RELEASE_NOTE()                             \
    __asm__(                                                \
        ".pushsection .note.corvanta.release,\"a\",%note\n" \
        ".balign 4\n"                                       \
        ".long 2f - 1f\n"                                   \
        ".long 4f - 3f\n"                                   \
        ".long 1\n"                                         \
        "1: .asciz \"" CORVANTA_RELEASE_NOTE_OWNER          \
        "\"\n"                                              \
        "2: .balign 4\n"                                    \
        "3: .asciz \"" CORVANTA_RELEASE                     \
        "\"\n"                                              \
        "4: .balign 4\n"                                    \
        ".popsection\n")

#endif
