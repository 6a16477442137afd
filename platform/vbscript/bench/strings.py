# String work: 10^4 lines of 100 numbered pieces, each line built by appending, then searched
# and cut.
def work():
    total = 0
    for i in range(1, 10001):
        line = ""
        for j in range(1, 101):
            line += "x" + str(i * j) + ","
        total = total + len(line) + line.find("x" + str(i * 7) + ",") + 1 + len(line[49:69])
    return total
print(work())
