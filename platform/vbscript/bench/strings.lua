-- String work: 10^4 lines of 100 numbered pieces, each line built by appending, then searched
-- and cut.
local function work()
    local total = 0
    for i = 1, 10000 do
        local line = ""
        for j = 1, 100 do
            line = line .. "x" .. (i * j) .. ","
        end
        total = total + #line + (string.find(line, "x" .. (i * 7) .. ",", 1, true) or 0)
            + #string.sub(line, 50, 69)
    end
    return total
end
print(work())
