"""How the layering checks answer: each problem on a line of its own, then ctest's count of one check."""


def report(problems, *notes):
    """Prints the problems and the notes; the exit status of the check (0 when there are none)."""
    for line in list(problems) + list(notes):
        print(line)
    print(f'{0 if problems else 1} passed, {1 if problems else 0} failed')
    return 1 if problems else 0
