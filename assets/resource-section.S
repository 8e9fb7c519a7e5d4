/* The executable's resource file, byte for byte, in a section of its own between two symbols. */
    .section .rsrc,"a"
    .globl zorelin_rsrc_begin
    .globl zorelin_rsrc_end
    .type zorelin_rsrc_begin, @object
    .type zorelin_rsrc_end, @object
zorelin_rsrc_begin:
    .incbin ZORELIN_RES_FILE
zorelin_rsrc_end:

/* Keeps the linker from asking for an executable stack. */
    .section .note.GNU-stack,"",@progbits
