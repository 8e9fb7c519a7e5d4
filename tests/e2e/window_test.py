#!/usr/bin/env python3
"""The board as a user meets it: the real program on a private X server, pressed with real X input,
checked by the colours in regions of its window."""

import sys
import traceback

from board_window import CLIENT_SIZE, LOWER_PART, TITLE, Board, formula_shown, nothing_shown, question_shown
from xsession import Failure, Session, is_dark_blue, wait_until

# Boxes in client-area pixels (left, top, width, height).
QUESTION_3_BELOW_7 = (72, 385, 192, 120)  # Label4 where neither Label8 nor Image2 covers it
QUESTION_7 = (96, 288, 729, 97)           # Label8
FORMULA_7 = (264, 376, 422, 118)          # Image2
# Label14's left strip, which Label15 (question 14, from x = 112) cannot reach, and the part of Label13
# (question 12) below Label14, which question 13 cannot reach.
QUESTION_13_LEFT = (80, 312, 32, 129)
QUESTION_12_BELOW_13 = (48, 441, 817, 88)
STRIP_PIXELS = 50


def check(condition, message):
    if not condition:
        raise Failure(message)


def first_state_and_presses(session, program, close_request):
    board = Board(session, program)
    check(session.client_size(board.window) == CLIENT_SIZE,
          f"client area is {session.client_size(board.window)}, not {CLIENT_SIZE}")
    first = board.shot()
    check(nothing_shown(first), f"{first.count(LOWER_PART, is_dark_blue)} dark-blue pixels below the buttons at start")

    board.press(7)
    shot = board.wait_for("question 7 and its formula", lambda s: question_shown(s, QUESTION_7) and formula_shown(s, FORMULA_7))
    check(not question_shown(shot, QUESTION_3_BELOW_7), "question 3 appeared with question 7")
    board.press(7)
    board.wait_for("question 7 and its formula to go", lambda s: nothing_shown(s) and not formula_shown(s, FORMULA_7))

    board.press(3)
    board.wait_for("question 3", lambda s: question_shown(s, QUESTION_3_BELOW_7))
    board.press(7)
    board.wait_for("questions 3 and 7 at once",
                   lambda s: question_shown(s, QUESTION_3_BELOW_7) and question_shown(s, QUESTION_7)
                   and formula_shown(s, FORMULA_7))
    board.close()


def title_is_the_caption(session, program, close_request):
    board = Board(session, program)
    # What a window manager puts in the title bar; nothing may be added to the stored caption.
    title = session.title(board.window)
    check(title == TITLE, f"the title bar reads {title!r}, not {TITLE!r}")
    board.close()


def tab_skips_the_heading(session, program, close_request):
    board = Board(session, program)
    session.focus(board.window)
    # The focus starts on button 1; twelve steps reach button 13 only if the heading takes none.
    session.keys(*["Tab"] * 12, "space")
    shot = board.wait_for("question 13", lambda s: s.count(QUESTION_13_LEFT, is_dark_blue) >= STRIP_PIXELS)
    check(shot.count(QUESTION_12_BELOW_13, is_dark_blue) == 0, "question 12 is shown, not only question 13")
    board.close()


def two_instances_are_independent(session, program, close_request):
    first, second = Board(session, program), Board(session, program)
    # Side by side, so that each press lands on the window it is meant for.
    session.move(first.window, 0, 0)
    session.move(second.window, 900, 0)
    first.press(7)
    first.wait_for("question 7 in the first window", lambda s: question_shown(s, QUESTION_7))
    check(nothing_shown(second.shot()), "a press in the first window showed a question in the second")
    second.press(7)
    second.wait_for("question 7 in the second window", lambda s: question_shown(s, QUESTION_7))
    check(question_shown(first.shot(), QUESTION_7), "a press in the second window hid the question in the first")
    first.close()
    second.close()


def arguments_change_nothing(session, program, close_request):
    plain = Board(session, program)
    given = Board(session, program, "-platform", "offscreen", "--reverse", "junk")
    check(session.client_size(given.window) == CLIENT_SIZE, "the client area changed with arguments")
    session.move(plain.window, 0, 0)
    session.move(given.window, 900, 0)
    # Compared with neither window active, as an active one draws the focus on its button 1.
    session.leave_all_windows()
    try:
        wait_until("the window with arguments to look like the one without",
                   lambda: plain.shot().differing(given.shot()) == 0, timeout=5)
    except Failure:
        differ = plain.shot().differing(given.shot())
        raise Failure(f"with arguments the window differs from one without in {differ} pixels") from None
    given.press(7)
    given.wait_for("question 7 with arguments", lambda s: question_shown(s, QUESTION_7))
    plain.close()
    given.close()


def close_request_ends_the_program(session, program, close_request):
    board = Board(session, program)
    board.press(7)
    board.wait_for("question 7 before closing", lambda s: question_shown(s, QUESTION_7))
    session.run(close_request, str(board.window))
    # Nothing may be asked: the process must end by itself, with status 0.
    wait_until("the program to end after the close request", lambda: board.process.poll() is not None)
    check(board.process.returncode == 0, f"exit status {board.process.returncode} after the close request")


CHECKS = [
    first_state_and_presses,
    title_is_the_caption,
    tab_skips_the_heading,
    two_instances_are_independent,
    arguments_change_nothing,
    close_request_ends_the_program,
]


def main():
    if len(sys.argv) != 3:
        sys.exit(f"usage: {sys.argv[0]} PROGRAM CLOSE-REQUEST")
    program, close_request = sys.argv[1:]
    failed = 0
    with Session() as session:
        for run_check in CHECKS:
            try:
                run_check(session, program, close_request)
                print(f"ok    {run_check.__name__}")
            except Failure as failure:
                failed += 1
                print(f"FAIL  {run_check.__name__}: {failure}")
            except Exception:
                failed += 1
                print(f"FAIL  {run_check.__name__}:\n{traceback.format_exc()}")
            finally:
                # Each check starts from programs of its own.
                session.stop_programs()
    print(f"{len(CHECKS) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
