/*
 * Provides a preprocessor loop that applies a one-argument macro to each item of a list of up to
 * 16, plus a helper that strips the parentheses from a list.
 */
#pragma once

// TL_FOR_EACH(M, a, b, c) expands to M(a) M(b) M(c), for up to 16 arguments.
#define TL_FE_1(M, x) M(x)
#define TL_FE_2(M, x, ...) M(x) TL_FE_1(M, __VA_ARGS__)
#define TL_FE_3(M, x, ...) M(x) TL_FE_2(M, __VA_ARGS__)
#define TL_FE_4(M, x, ...) M(x) TL_FE_3(M, __VA_ARGS__)
#define TL_FE_5(M, x, ...) M(x) TL_FE_4(M, __VA_ARGS__)
#define TL_FE_6(M, x, ...) M(x) TL_FE_5(M, __VA_ARGS__)
#define TL_FE_7(M, x, ...) M(x) TL_FE_6(M, __VA_ARGS__)
#define TL_FE_8(M, x, ...) M(x) TL_FE_7(M, __VA_ARGS__)
#define TL_FE_9(M, x, ...) M(x) TL_FE_8(M, __VA_ARGS__)
#define TL_FE_10(M, x, ...) M(x) TL_FE_9(M, __VA_ARGS__)
#define TL_FE_11(M, x, ...) M(x) TL_FE_10(M, __VA_ARGS__)
#define TL_FE_12(M, x, ...) M(x) TL_FE_11(M, __VA_ARGS__)
#define TL_FE_13(M, x, ...) M(x) TL_FE_12(M, __VA_ARGS__)
#define TL_FE_14(M, x, ...) M(x) TL_FE_13(M, __VA_ARGS__)
#define TL_FE_15(M, x, ...) M(x) TL_FE_14(M, __VA_ARGS__)
#define TL_FE_16(M, x, ...) M(x) TL_FE_15(M, __VA_ARGS__)
// The arguments push the names to the right so that the seventeenth slot holds the one for the
// count: with a, b, c the list reads a, b, c, TL_FE_16, … and slot 17 falls on TL_FE_3.
#define TL_FE_PICK(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, NAME, ...) NAME
#define TL_FOR_EACH(M, ...)                                                                                     \
    TL_FE_PICK(__VA_ARGS__, TL_FE_16, TL_FE_15, TL_FE_14, TL_FE_13, TL_FE_12, TL_FE_11, TL_FE_10, TL_FE_9,     \
               TL_FE_8, TL_FE_7, TL_FE_6, TL_FE_5, TL_FE_4, TL_FE_3, TL_FE_2, TL_FE_1)                         \
    (M, __VA_ARGS__)
// TL_UNPACK (x, y) yields x, y, so a comma list can travel as one parenthesized argument and be
// opened later.
#define TL_UNPACK(...) __VA_ARGS__
