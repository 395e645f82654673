-- Schema of the score database db4.sqlite. The build creates the file from this script only when
-- it does not exist yet, so players' scores are never replaced.
--
-- Date holds local time as text, 'YYYY-MM-DD HH:MM:SS', the same text the score board compares
-- with when it finds the row it has just stored. The TEXT type keeps SQLite from converting it.

CREATE TABLE IF NOT EXISTS Scores (
    Idx INTEGER,
    Name TEXT,
    Score INTEGER,
    Date TEXT
);

-- The board takes the next Idx from the last row by Idx.
CREATE INDEX IF NOT EXISTS Scores_Idx ON Scores (Idx);

-- The board lists one player's rows, best score first. The index holds every column, so the
-- listing reads the index alone, without a look-up in the table per row. Rows of equal score come
-- in Idx order, and the program stores Idx counting up, so they come in the order they were stored,
-- as with an index on (Name, Score DESC) alone. Files made with that older index keep it.
CREATE INDEX IF NOT EXISTS Scores_Name_Score ON Scores (Name, Score DESC, Idx, Date);
