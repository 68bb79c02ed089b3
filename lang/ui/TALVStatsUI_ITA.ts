<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Agreement</name>
    <message>
        <source>The teams differ: A has %1 and %2, B has %3 and %4.</source>
        <translation>Le squadre sono diverse: A ha %1 e %2, B ha %3 e %4.</translation>
    </message>
    <message>
        <source>The line-ups of %1 differ: A has %2, B has %3.</source>
        <translation>Le formazioni di %1 sono diverse: A ha %2, B ha %3.</translation>
    </message>
    <message>
        <source>One record is of a mixed-doubles game, the other is not.</source>
        <translation>Una registrazione è di una partita di doppio misto, l&apos;altra no.</translation>
    </message>
    <message>
        <source>Agreement between statisticians</source>
        <translation>Concordanza tra statistici</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Squadre</translation>
    </message>
    <message>
        <source>Stones compared</source>
        <translation>Sassi confrontati</translation>
    </message>
    <message>
        <source>Recorded only in A / only in B</source>
        <translation>Registrati solo in A / solo in B</translation>
    </message>
    <message>
        <source>Task agreement</source>
        <translation>Concordanza del tiro</translation>
    </message>
    <message>
        <source>Handle agreement</source>
        <translation>Concordanza della rotazione</translation>
    </message>
    <message>
        <source>Points agreement</source>
        <translation>Concordanza dei punti</translation>
    </message>
    <message>
        <source>Mean absolute points difference</source>
        <translation>Differenza assoluta media dei punti</translation>
    </message>
    <message>
        <source>Weighted kappa of the points 0-4</source>
        <translation>Kappa ponderato dei punti 0-4</translation>
    </message>
    <message>
        <source>Pairs in the kappa</source>
        <translation>Coppie nel kappa</translation>
    </message>
    <message>
        <source>Left out of the kappa</source>
        <translation>Esclusi dal kappa</translation>
    </message>
    <message>
        <source>%1 without points, %2 not counted (7, 8), %3 with bonus points (5, 6)</source>
        <translation>%1 senza punti, %2 non contati (7, 8), %3 con punti bonus (5, 6)</translation>
    </message>
    <message>
        <source>Percentages per player</source>
        <translation>Percentuali per giocatore</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Squadra</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Giocatore</translation>
    </message>
    <message>
        <source>Disagreements (%1)</source>
        <translation>Disaccordi (%1)</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Stone</source>
        <translation>Sasso</translation>
    </message>
    <message>
        <source>A task</source>
        <translation>Tiro A</translation>
    </message>
    <message>
        <source>A handle</source>
        <translation>Rotazione A</translation>
    </message>
    <message>
        <source>A points</source>
        <translation>Punti A</translation>
    </message>
    <message>
        <source>B task</source>
        <translation>Tiro B</translation>
    </message>
    <message>
        <source>B handle</source>
        <translation>Rotazione B</translation>
    </message>
    <message>
        <source>B points</source>
        <translation>Punti B</translation>
    </message>
</context>
<context>
    <name>AgreementDialog</name>
    <message>
        <source>Co&amp;mpare</source>
        <translation>Con&amp;fronta</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>Percentages per player</source>
        <translation>Percentuali per giocatore</translation>
    </message>
    <message>
        <source>Disagreements</source>
        <translation>Disaccordi</translation>
    </message>
    <message>
        <source>&amp;Disagreements</source>
        <translation>&amp;Disaccordi</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Compare statisticians</source>
        <translation>Confronta statistici</translation>
    </message>
    <message>
        <source>File of record A</source>
        <translation>File della registrazione A</translation>
    </message>
    <message>
        <source>File of record B</source>
        <translation>File della registrazione B</translation>
    </message>
    <message>
        <source>Bro&amp;wse…</source>
        <translation>&amp;Sfoglia…</translation>
    </message>
    <message>
        <source>Choose the file of record A</source>
        <translation>Scegli il file della registrazione A</translation>
    </message>
    <message>
        <source>Brows&amp;e…</source>
        <translation>Sf&amp;oglia…</translation>
    </message>
    <message>
        <source>Choose the file of record B</source>
        <translation>Scegli il file della registrazione B</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Confronta</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Record &amp;A:</source>
        <translation>Registrazione &amp;A:</translation>
    </message>
    <message>
        <source>Record &amp;B:</source>
        <translation>Registrazione &amp;B:</translation>
    </message>
    <message>
        <source>&amp;Summary</source>
        <translation>&amp;Riepilogo</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>&amp;Giocatori</translation>
    </message>
    <message>
        <source>Game files (*.cus *.cub)</source>
        <translation>File di partita (*.cus *.cub)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Choose a record of the game</source>
        <translation>Scegli una registrazione della partita</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Indicatore</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Choose the files of both records.</source>
        <translation>Scegli i file di entrambe le registrazioni.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>&amp;Disagreements (%1)</source>
        <translation>&amp;Disaccordi (%1)</translation>
    </message>
</context>
<context>
    <name>CAboutDialog</name>
    <message>
        <source>About HAVRIK Coach Tool</source>
        <translation>Informazioni su HAVRIK Coach Tool</translation>
    </message>
    <message>
        <source>&lt;p style=&apos;font-size:15pt; font-weight:600&apos;&gt;HAVRIK Coach Tool&lt;/p&gt;&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;Records every stone of a curling game &amp;mdash; who threw it, the called shot, the rotation, how well it was made and where the stones came to rest &amp;mdash; and turns the records into percentages per player, position, team and shot, diagrams and house drawings. Keeps both teams&apos; thinking time, a stopwatch and time-outs.&lt;/p&gt;</source>
        <translation>&lt;p style=&apos;font-size:15pt; font-weight:600&apos;&gt;HAVRIK Coach Tool&lt;/p&gt;&lt;p&gt;Versione %1&lt;/p&gt;&lt;p&gt;Registra ogni sasso di una partita di curling &amp;mdash; chi l&apos;ha lanciato, il tiro chiamato, la rotazione, la riuscita e dove si sono fermati i sassi &amp;mdash; e ne ricava percentuali per giocatore, posizione, squadra e tiro, diagrammi e disegni della casa. Tiene il tempo di riflessione di entrambe le squadre, un cronometro e i time-out.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>CAnalysisDialog</name>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Mostra</translation>
    </message>
    <message>
        <source>Save &amp;image…</source>
        <translation>Salva &amp;immagine…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analisi</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selezione</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Traccia</translation>
    </message>
    <message>
        <source>The &amp;target</source>
        <translation>Il &amp;bersaglio</translation>
    </message>
    <message>
        <source>The &amp;broom</source>
        <translation>La &amp;scopa</translation>
    </message>
    <message>
        <source>Where it came to &amp;rest</source>
        <translation>Dove si è &amp;fermato</translation>
    </message>
</context>
<context>
    <name>CCategoriesBrowser</name>
    <message>
        <source>Categories</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Nuova categoria</translation>
    </message>
    <message>
        <source>Edit category</source>
        <translation>Modifica categoria</translation>
    </message>
</context>
<context>
    <name>CCategoryDialog</name>
    <message>
        <source>No c&amp;ompetition</source>
        <translation>Nessuna c&amp;ompetizione</translation>
    </message>
    <message>
        <source>&amp;Category:</source>
        <translation>&amp;Categoria:</translation>
    </message>
    <message>
        <source>Edit &amp;My Team…</source>
        <translation>Modifica la &amp;mia squadra…</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importa…</translation>
    </message>
    <message>
        <source>E&amp;xport…</source>
        <translation>Espor&amp;ta…</translation>
    </message>
    <message>
        <source>&amp;Reset to defaults…</source>
        <translation>&amp;Ripristina i valori predefiniti…</translation>
    </message>
    <message>
        <source>Competition category</source>
        <translation>Categoria della competizione</translation>
    </message>
    <message>
        <source>Choose the competition the game belongs to.</source>
        <translation>Scegliere la competizione a cui appartiene la partita.</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Nuova categoria</translation>
    </message>
    <message>
        <source>Edit category</source>
        <translation>Modifica categoria</translation>
    </message>
</context>
<context>
    <name>CCommentDialog</name>
    <message>
        <source>&amp;Go to</source>
        <translation>&amp;Vai a</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commenti</translation>
    </message>
</context>
<context>
    <name>CCompetitionDialog</name>
    <message>
        <source>Stone &amp;A position:</source>
        <translation>Posizione del sasso &amp;A:</translation>
    </message>
    <message>
        <source>Competition</source>
        <translation>Competizione</translation>
    </message>
    <message>
        <source>Event, session, sheet, place and time of the game.</source>
        <translation>Evento, sessione, pista, luogo e ora della partita.</translation>
    </message>
    <message>
        <source>&amp;Event:</source>
        <translation>&amp;Evento:</translation>
    </message>
    <message>
        <source>Se&amp;ssion:</source>
        <translation>Sessio&amp;ne:</translation>
    </message>
    <message>
        <source>S&amp;heet:</source>
        <translation>P&amp;ista:</translation>
    </message>
    <message>
        <source>&amp;City:</source>
        <translation>&amp;Città:</translation>
    </message>
    <message>
        <source>N&amp;umber of ends:</source>
        <translation>N&amp;umero di end:</translation>
    </message>
    <message>
        <source>&amp;Date and start:</source>
        <translation>&amp;Data e inizio:</translation>
    </message>
    <message>
        <source>session</source>
        <translation>sessione</translation>
    </message>
    <message>
        <source>sheet</source>
        <translation>pista</translation>
    </message>
    <message>
        <source>New %1</source>
        <translation>Nuova %1</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Modifica %1</translation>
    </message>
    <message>
        <source>New event</source>
        <translation>Nuovo evento</translation>
    </message>
    <message>
        <source>Edit event</source>
        <translation>Modifica evento</translation>
    </message>
    <message>
        <source>Ask before the &amp;last stone switches</source>
        <translation>C&amp;hiedere prima che l&apos;ultimo sasso cambi</translation>
    </message>
</context>
<context>
    <name>CDiagramChart</name>
    <message>
        <source>Diagram</source>
        <translation>Diagramma</translation>
    </message>
</context>
<context>
    <name>CDiagramDialog</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>&amp;Teams</source>
        <translation>&amp;Squadre</translation>
    </message>
    <message>
        <source>&amp;Save image…</source>
        <translation>Salva &amp;immagine…</translation>
    </message>
</context>
<context>
    <name>CEventsBrowser</name>
    <message>
        <source>New event</source>
        <translation>Nuovo evento</translation>
    </message>
    <message>
        <source>Edit event</source>
        <translation>Modifica evento</translation>
    </message>
</context>
<context>
    <name>CGotoDialog</name>
    <message>
        <source>Go to end</source>
        <translation>Vai all&apos;end</translation>
    </message>
    <message>
        <source>&amp;End:</source>
        <translation>&amp;End:</translation>
    </message>
</context>
<context>
    <name>CHandleDialog</name>
    <message>
        <source>Handles of the first colour</source>
        <translation>Maniglie del primo colore</translation>
    </message>
    <message>
        <source>Handles of the second colour</source>
        <translation>Maniglie del secondo colore</translation>
    </message>
    <message>
        <source>Stone colours</source>
        <translation>Colori dei sassi</translation>
    </message>
</context>
<context>
    <name>CLSFEDialog</name>
    <message>
        <source>Last stone in the first end</source>
        <translation>Ultimo sasso nel primo end</translation>
    </message>
    <message>
        <source>Which team has the last stone in end 1?</source>
        <translation>Quale squadra ha l&apos;ultimo sasso nell&apos;end 1?</translation>
    </message>
</context>
<context>
    <name>CLateTeamDialog</name>
    <message>
        <source>Late team</source>
        <translation>Squadra in ritardo</translation>
    </message>
    <message>
        <source>Which team was late?</source>
        <translation>Quale squadra era in ritardo?</translation>
    </message>
</context>
<context>
    <name>CLineScoreDialog</name>
    <message>
        <source>Team %1</source>
        <translation>Squadra %1</translation>
    </message>
    <message>
        <source>Line score</source>
        <translation>Tabellone</translation>
    </message>
    <message>
        <source>End efficiency</source>
        <translation>Efficienza per end</translation>
    </message>
    <message>
        <source>Length of the ends</source>
        <translation>Durata degli end</translation>
    </message>
    <message>
        <source>Pace of the teams</source>
        <translation>Ritmo delle squadre</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>C&amp;opia</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Line score and efficiency</source>
        <translation>Tabellone ed efficienza</translation>
    </message>
    <message>
        <source>End &amp;efficiency</source>
        <translation>&amp;Efficienza per end</translation>
    </message>
    <message>
        <source>Length of the e&amp;nds</source>
        <translation>Durata degli e&amp;nd</translation>
    </message>
    <message>
        <source>&amp;Pace of the teams</source>
        <translation>&amp;Ritmo delle squadre</translation>
    </message>
    <message>
        <source>&amp;Line score</source>
        <translation>&amp;Tabellone</translation>
    </message>
    <message>
        <source>Hammer</source>
        <translation>Martello</translation>
    </message>
    <message>
        <source>Not counted</source>
        <translation>Non contato</translation>
    </message>
    <message>
        <source>Blank end</source>
        <translation>End nullo</translation>
    </message>
    <message>
        <source>Extra end</source>
        <translation>End supplementare</translation>
    </message>
    <message>
        <source>About the ends</source>
        <translation>Informazioni sugli end</translation>
    </message>
    <message>
        <source>Blank ends: %1</source>
        <translation>End nulli: %1</translation>
    </message>
</context>
<context>
    <name>CLineupDialog</name>
    <message>
        <source>The team plays with three players (the second sits out)</source>
        <translation>La squadra gioca in tre (il secondo resta fuori)</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>Primo</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Secondo</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Terzo</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Quarto</translation>
    </message>
    <message>
        <source>Alternate</source>
        <translation>Riserva</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Giocatore</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>&amp;Rename player…</source>
        <translation>&amp;Rinomina giocatore…</translation>
    </message>
    <message>
        <source>Rename player</source>
        <translation>Rinomina giocatore</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
</context>
<context>
    <name>CLineupWizard</name>
    <message>
        <source>Line-up</source>
        <translation>Formazione</translation>
    </message>
</context>
<context>
    <name>CMISDialog</name>
    <message>
        <source>&amp;Go to this stone</source>
        <translation>&amp;Vai a questo sasso</translation>
    </message>
    <message>
        <source>Most important shot</source>
        <translation>Tiro più importante</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Testo:</translation>
    </message>
    <message>
        <source>Stone:</source>
        <translation>Sasso:</translation>
    </message>
</context>
<context>
    <name>CMixedDoublesDialog</name>
    <message>
        <source>&amp;Power play</source>
        <translation>&amp;Power play</translation>
    </message>
    <message>
        <source>First thrower</source>
        <translation>Primo lanciatore</translation>
    </message>
    <message>
        <source>Thrower</source>
        <translation>Lanciatore</translation>
    </message>
    <message>
        <source>Which team delivers first in this end?</source>
        <translation>Quale squadra lancia per prima in questo end?</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Sinistra</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Destra</translation>
    </message>
</context>
<context>
    <name>CNameNoteDialog</name>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>N&amp;ote:</source>
        <translation>N&amp;ota:</translation>
    </message>
</context>
<context>
    <name>CPlayerDialog</name>
    <message>
        <source>Players of team %1</source>
        <translation>Giocatori della squadra %1</translation>
    </message>
    <message>
        <source>New player</source>
        <translation>Nuovo giocatore</translation>
    </message>
    <message>
        <source>Edit player</source>
        <translation>Modifica giocatore</translation>
    </message>
</context>
<context>
    <name>CPlayerEntryDialog</name>
    <message>
        <source>&amp;Skip</source>
        <translation>&amp;Skip</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>N&amp;umber:</source>
        <translation>N&amp;umero:</translation>
    </message>
    <message>
        <source>N&amp;ote:</source>
        <translation>N&amp;ota:</translation>
    </message>
</context>
<context>
    <name>CPlayerOrder</name>
    <message>
        <source>Player of this stone</source>
        <translation>Giocatore di questo sasso</translation>
    </message>
    <message>
        <source>&amp;Player:</source>
        <translation>&amp;Giocatore:</translation>
    </message>
</context>
<context>
    <name>CPlayersBrowser</name>
    <message>
        <source>New player</source>
        <translation>Nuovo giocatore</translation>
    </message>
    <message>
        <source>Edit player</source>
        <translation>Modifica giocatore</translation>
    </message>
</context>
<context>
    <name>CPreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
</context>
<context>
    <name>CPrintPreviewDialog</name>
    <message>
        <source>The report could not be saved to the file %1.</source>
        <translation>Non è stato possibile salvare il rapporto nel file %1.</translation>
    </message>
    <message>
        <source>Export report as PDF</source>
        <translation>Esporta il rapporto in PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documenti PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The pages could not be saved to the file %1.</source>
        <translation>Impossibile salvare le pagine nel file %1.</translation>
    </message>
    <message>
        <source>The pages could not be printed.</source>
        <translation>Impossibile stampare le pagine.</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Anteprima di stampa</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pagine</translation>
    </message>
</context>
<context>
    <name>CRegistryListBox</name>
    <message>
        <source>Ne&amp;w…</source>
        <translation>&amp;Nuovo…</translation>
    </message>
    <message>
        <source>&amp;Edit…</source>
        <translation>&amp;Modifica…</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>C&amp;lear selection</source>
        <translation>Annulla &amp;selezione</translation>
    </message>
</context>
<context>
    <name>CResultDialog</name>
    <message>
        <source>Database</source>
        <translation>Database</translation>
    </message>
</context>
<context>
    <name>CSetGameTimerDialog</name>
    <message>
        <source>Sa&amp;me time for both teams</source>
        <translation>Stesso &amp;tempo per entrambe le squadre</translation>
    </message>
    <message>
        <source>Set game timer</source>
        <translation>Imposta il tempo di gioco</translation>
    </message>
    <message>
        <source>M&amp;inutes</source>
        <translation>M&amp;inuti</translation>
    </message>
    <message>
        <source>&amp;Seconds</source>
        <translation>&amp;Secondi</translation>
    </message>
</context>
<context>
    <name>CSetupWizard</name>
    <message>
        <source>Game set-up</source>
        <translation>Impostazione della partita</translation>
    </message>
    <message>
        <source>Set up the game</source>
        <translation>Impostare la partita</translation>
    </message>
    <message>
        <source>Describe the game before its first stone.</source>
        <translation>Descrivere la partita prima del suo primo sasso.</translation>
    </message>
    <message>
        <source>The pages that follow ask for the competition, the two teams and their players, the colour of each team&apos;s stone handles, the team with the last stone in the first end and who records the game.

Every page can be opened alone later from the Game menu.</source>
        <translation>Le pagine seguenti chiedono la competizione, le due squadre e i loro giocatori, il colore delle maniglie dei sassi di ogni squadra, la squadra con l&apos;ultimo sasso nel primo end e chi registra la partita.

Ogni pagina può essere riaperta da sola in seguito dal menu Partita.</translation>
    </message>
    <message>
        <source>The game is set up</source>
        <translation>La partita è impostata</translation>
    </message>
    <message>
        <source>Every page is filled in.</source>
        <translation>Tutte le pagine sono compilate.</translation>
    </message>
    <message>
        <source>Press Finish to keep these settings. The shot-entry form is then ready for the first stone.</source>
        <translation>Premere Fine per mantenere queste impostazioni. Il modulo di inserimento è quindi pronto per il primo sasso.</translation>
    </message>
</context>
<context>
    <name>CSplash</name>
    <message>
        <source>Curling statistics</source>
        <translation>Statistiche di curling</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
</context>
<context>
    <name>CStatisticianDialog</name>
    <message>
        <source>Statistician</source>
        <translation>Statistico</translation>
    </message>
    <message>
        <source>Who records this game?</source>
        <translation>Chi registra questa partita?</translation>
    </message>
    <message>
        <source>&amp;First statistician:</source>
        <translation>P&amp;rimo statistico:</translation>
    </message>
    <message>
        <source>&amp;Second statistician:</source>
        <translation>S&amp;econdo statistico:</translation>
    </message>
    <message>
        <source>New statistician</source>
        <translation>Nuovo statistico</translation>
    </message>
    <message>
        <source>Edit statistician</source>
        <translation>Modifica statistico</translation>
    </message>
</context>
<context>
    <name>CStatsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Change &amp;view</source>
        <translation>Cambia &amp;vista</translation>
    </message>
    <message>
        <source>Copy vi&amp;sible</source>
        <translation>Copia la parte vi&amp;sibile</translation>
    </message>
    <message>
        <source>Copy &amp;all</source>
        <translation>Copia &amp;tutto</translation>
    </message>
    <message>
        <source>&amp;Expand all</source>
        <translation>&amp;Espandi tutto</translation>
    </message>
    <message>
        <source>Colla&amp;pse all</source>
        <translation>Com&amp;primi tutto</translation>
    </message>
</context>
<context>
    <name>CSummaryWizard</name>
    <message>
        <source>Game summary</source>
        <translation>Riepilogo della partita</translation>
    </message>
    <message>
        <source>Summary of the game</source>
        <translation>Riepilogo della partita</translation>
    </message>
    <message>
        <source>What mattered in this game.</source>
        <translation>Ciò che ha contato in questa partita.</translation>
    </message>
    <message>
        <source>Each of the next three pages holds one free text. Finish keeps them with the game; Cancel leaves the game as it was.</source>
        <translation>Ognuna delle tre pagine seguenti contiene un testo libero. Fine li conserva con la partita; Annulla lascia la partita com&apos;era.</translation>
    </message>
    <message>
        <source>Summary complete</source>
        <translation>Riepilogo completo</translation>
    </message>
    <message>
        <source>All three texts are written.</source>
        <translation>Tutti e tre i testi sono scritti.</translation>
    </message>
    <message>
        <source>Press Finish to keep the three texts with the game.</source>
        <translation>Premere Fine per conservare i tre testi con la partita.</translation>
    </message>
</context>
<context>
    <name>CTALVGraphicsVIEW</name>
    <message>
        <source>Colour</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Choose colour…</source>
        <translation>Scegli colore…</translation>
    </message>
    <message>
        <source>Reset colours</source>
        <translation>Ripristina colori</translation>
    </message>
    <message>
        <source>Swap ring colours</source>
        <translation>Scambia i colori dei cerchi</translation>
    </message>
    <message>
        <source>Out of play</source>
        <translation>Fuori gioco</translation>
    </message>
    <message>
        <source>Pick up</source>
        <translation>Raccogli</translation>
    </message>
    <message>
        <source>Go to its delivery</source>
        <translation>Vai al suo lancio</translation>
    </message>
    <message>
        <source>Go back to the shot that last moved it</source>
        <translation>Torna al tiro che l&apos;ha spostato per ultimo</translation>
    </message>
    <message>
        <source>Show broom</source>
        <translation>Mostra la scopa</translation>
    </message>
    <message>
        <source>Show target</source>
        <translation>Mostra il bersaglio</translation>
    </message>
    <message>
        <source>Save image…</source>
        <translation>Salva immagine…</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Darker</source>
        <translation>Più scuro</translation>
    </message>
    <message>
        <source>Lighter</source>
        <translation>Più chiaro</translation>
    </message>
</context>
<context>
    <name>CTALVStatsView</name>
    <message>
        <source>In</source>
        <translation>In</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Out</translation>
    </message>
    <message>
        <source>I i-o</source>
        <translation>I i-e</translation>
    </message>
    <message>
        <source>O i-o</source>
        <translation>O i-e</translation>
    </message>
    <message>
        <source>I o-i</source>
        <translation>I e-i</translation>
    </message>
    <message>
        <source>O o-i</source>
        <translation>O e-i</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Ritorna</translation>
    </message>
</context>
<context>
    <name>CTagging</name>
    <message>
        <source>Video tagging</source>
        <translation>Marcatura video</translation>
    </message>
    <message>
        <source>Delivery</source>
        <translation>Tiro</translation>
    </message>
    <message>
        <source>Sweeping</source>
        <translation>Spazzata</translation>
    </message>
    <message>
        <source>Line call</source>
        <translation>Chiamata della linea</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Strategia</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Momento saliente</translation>
    </message>
    <message>
        <source>Key moment</source>
        <translation>Momento decisivo</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buono</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Scarso</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sequenza</translation>
    </message>
    <message>
        <source>Last tag set</source>
        <translation>Ultimo marcatore posto</translation>
    </message>
</context>
<context>
    <name>CTeamDialog</name>
    <message>
        <source>My Team plays in the &amp;second place</source>
        <translation>La mia squadra gioca in seconda p&amp;osizione</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Squadre</translation>
    </message>
    <message>
        <source>The two teams of the game and their codes.</source>
        <translation>Le due squadre della partita e i loro codici.</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Squadra</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Codice</translation>
    </message>
    <message>
        <source>Team &amp;%1:</source>
        <translation>Squadra &amp;%1:</translation>
    </message>
    <message>
        <source>New team</source>
        <translation>Nuova squadra</translation>
    </message>
    <message>
        <source>Edit team</source>
        <translation>Modifica squadra</translation>
    </message>
</context>
<context>
    <name>CTeamEntryDialog</name>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>&amp;Code:</source>
        <translation>&amp;Codice:</translation>
    </message>
    <message>
        <source>N&amp;ote:</source>
        <translation>N&amp;ota:</translation>
    </message>
</context>
<context>
    <name>CTeamsBrowser</name>
    <message>
        <source>New team</source>
        <translation>Nuova squadra</translation>
    </message>
    <message>
        <source>Edit team</source>
        <translation>Modifica squadra</translation>
    </message>
    <message>
        <source>Edit My Team</source>
        <translation>Modifica la mia squadra</translation>
    </message>
</context>
<context>
    <name>CTimeoutDialog</name>
    <message>
        <source>Time-out</source>
        <translation>Time-out</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Testo:</translation>
    </message>
    <message>
        <source>Team:</source>
        <translation>Squadra:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>End:</translation>
    </message>
    <message>
        <source>Stone:</source>
        <translation>Sasso:</translation>
    </message>
</context>
<context>
    <name>CTournamentFirstGamePlayerDialog</name>
    <message>
        <source>Players of the followed team</source>
        <translation>Giocatori della squadra seguita</translation>
    </message>
    <message>
        <source>The tournament&apos;s players by position:</source>
        <translation>I giocatori del torneo per posizione:</translation>
    </message>
    <message>
        <source>Name of player %1</source>
        <translation>Nome del giocatore %1</translation>
    </message>
    <message>
        <source>Position of player %1</source>
        <translation>Posizione del giocatore %1</translation>
    </message>
</context>
<context>
    <name>CTournamentLineScoreDialog</name>
    <message>
        <source>Games of the team</source>
        <translation>Partite della squadra</translation>
    </message>
    <message>
        <source>End efficiency</source>
        <translation>Efficienza per end</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>C&amp;opia</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Line score and efficiency: %1</source>
        <translation>Tabellone ed efficienza: %1</translation>
    </message>
    <message>
        <source>&amp;Games of the team</source>
        <translation>&amp;Partite della squadra</translation>
    </message>
    <message>
        <source>Left out:</source>
        <translation>Esclusi:</translation>
    </message>
    <message>
        <source>Games left out</source>
        <translation>Partite escluse</translation>
    </message>
    <message>
        <source>End &amp;efficiency over all games</source>
        <translation>&amp;Efficienza per end su tutte le partite</translation>
    </message>
</context>
<context>
    <name>CTournamentPlayerDialog</name>
    <message>
        <source>Players of the followed team</source>
        <translation>Giocatori della squadra seguita</translation>
    </message>
    <message>
        <source>Who of the tournament&apos;s players is each player of this game?</source>
        <translation>A quale giocatore del torneo corrisponde ogni giocatore di questa partita?</translation>
    </message>
    <message>
        <source>Tournament player for %1</source>
        <translation>Giocatore del torneo per %1</translation>
    </message>
</context>
<context>
    <name>CTournamentStatsDialog</name>
    <message>
        <source>&amp;Add games…</source>
        <translation>&amp;Aggiungi partite…</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistiche</translation>
    </message>
    <message>
        <source>&amp;Diagram</source>
        <translation>&amp;Diagramma</translation>
    </message>
    <message>
        <source>Games of the tournament</source>
        <translation>Partite del torneo</translation>
    </message>
    <message>
        <source>HAVRIK Coach Tool Files (*.cus *.cub *.cis)</source>
        <translation>HAVRIK Coach Tool Files (*.cus *.cub *.cis)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Add games</source>
        <translation>Aggiungi partite</translation>
    </message>
    <message>
        <source>Adding games…</source>
        <translation>Aggiunta delle partite…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Tournament statistics</source>
        <translation>Statistiche del torneo</translation>
    </message>
    <message>
        <source>Tournament statistics: %1</source>
        <translation>Statistiche del torneo: %1</translation>
    </message>
    <message>
        <source>&amp;Line score…</source>
        <translation>&amp;Tabellone…</translation>
    </message>
    <message>
        <source>%1: %2 no longer plays in this game</source>
        <translation>%1: %2 non gioca più in questa partita</translation>
    </message>
</context>
<context>
    <name>CTournamentTeamDialog</name>
    <message>
        <source>Followed team</source>
        <translation>Squadra seguita</translation>
    </message>
    <message>
        <source>Which team does the tournament follow?</source>
        <translation>Quale squadra segue il torneo?</translation>
    </message>
    <message>
        <source>Team %1</source>
        <translation>Squadra %1</translation>
    </message>
</context>
<context>
    <name>CTypesDialog</name>
    <message>
        <source>&amp;Add to the list</source>
        <translation>&amp;Aggiungi all&apos;elenco</translation>
    </message>
</context>
<context>
    <name>CWizardEndMainDialog</name>
    <message>
        <source>A free text that stays with the game.</source>
        <translation>Un testo libero che resta con la partita.</translation>
    </message>
</context>
<context>
    <name>CWizardPropertySheet</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CoachReport</name>
    <message>
        <source>%1 : %2, not counted</source>
        <translation>%1 : %2, non contato</translation>
    </message>
    <message>
        <source>%1 scores %2</source>
        <translation>%1 segna %2</translation>
    </message>
    <message>
        <source>By position</source>
        <translation>Per posizione</translation>
    </message>
    <message>
        <source>By team: %1</source>
        <translation>Per squadra: %1</translation>
    </message>
    <message>
        <source>Coach&apos;s report</source>
        <translation>Rapporto dell&apos;allenatore</translation>
    </message>
    <message>
        <source>Diagram of percentages</source>
        <translation>Diagramma delle percentuali</translation>
    </message>
    <message>
        <source>E: extra end</source>
        <translation>E: end supplementare</translation>
    </message>
    <message>
        <source>End %1</source>
        <translation>End %1</translation>
    </message>
    <message>
        <source>Extra end %1</source>
        <translation>End supplementare %1</translation>
    </message>
    <message>
        <source>End efficiency</source>
        <translation>Efficienza degli end</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Final score</source>
        <translation>Punteggio finale</translation>
    </message>
    <message>
        <source>Line score</source>
        <translation>Tabellone</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <source>Score after end %1</source>
        <translation>Punteggio dopo l&apos;end %1</translation>
    </message>
    <message>
        <source>The diagram shows two ends or more.</source>
        <translation>Il diagramma mostra due o più end.</translation>
    </message>
    <message>
        <source>The lie after each end</source>
        <translation>I sassi dopo ogni end</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>blank end</source>
        <translation>end nullo</translation>
    </message>
    <message>
        <source>X (grey): not counted (a score of 9 or more)</source>
        <translation>X (grigio): non contato (punteggio di 9 o più)</translation>
    </message>
    <message>
        <source>hammer in the first end: %1</source>
        <translation>martello nel primo end: %1</translation>
    </message>
    <message>
        <source>hammer: %1</source>
        <translation>martello: %1</translation>
    </message>
    <message>
        <source>▲ in the corner: the hammer (last stone) of the end</source>
        <translation>▲ nell&apos;angolo: il martello (ultimo sasso) dell&apos;end</translation>
    </message>
</context>
<context>
    <name>ConfigMenu</name>
    <message>
        <source>&amp;Configuration</source>
        <translation>&amp;Configurazione</translation>
    </message>
    <message>
        <source>&amp;New category…</source>
        <translation>&amp;Nuova categoria…</translation>
    </message>
    <message>
        <source>&amp;Delete category…</source>
        <translation>&amp;Elimina categoria…</translation>
    </message>
    <message>
        <source>Edit &amp;My Team…</source>
        <translation>Modifica la &amp;mia squadra…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>E&amp;sporta…</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importa…</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Nuova categoria</translation>
    </message>
</context>
<context>
    <name>ConfigurationPage</name>
    <message>
        <source>Please enter the name of the configuration file.</source>
        <translation>Inserire il nome del file di configurazione.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a configuration file.</source>
        <translation>%1 è una cartella, non un file di configurazione.</translation>
    </message>
    <message>
        <source>The configuration file %1 does not exist. Use it anyway? It is created at the next start.</source>
        <translation>Il file di configurazione %1 non esiste. Usarlo comunque? Verrà creato al prossimo avvio.</translation>
    </message>
</context>
<context>
    <name>ConfigurationPageWidget</name>
    <message>
        <source>&amp;Use a configuration file</source>
        <translation>&amp;Usa un file di configurazione</translation>
    </message>
    <message>
        <source>&amp;No configuration file</source>
        <translation>&amp;Nessun file di configurazione</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Sfoglia...</translation>
    </message>
    <message>
        <source>Remark types</source>
        <translation>Tipi di osservazione</translation>
    </message>
    <message>
        <source>Comment types</source>
        <translation>Tipi di commento</translation>
    </message>
    <message>
        <source>Configuration file</source>
        <translation>File di configurazione</translation>
    </message>
    <message>
        <source>Where the settings are kept</source>
        <translation>Dove sono salvate le impostazioni</translation>
    </message>
    <message>
        <source>A changed configuration file is used from the next start of the program.</source>
        <translation>Un file di configurazione modificato viene usato dal prossimo avvio del programma.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>&amp;Settings are kept in:</source>
        <translation>Le &amp;impostazioni sono salvate in:</translation>
    </message>
</context>
<context>
    <name>DatabaseOptionsDialog</name>
    <message>
        <source>&amp;Database link</source>
        <translation>&amp;Collegamento al database</translation>
    </message>
    <message>
        <source>Database options</source>
        <translation>Opzioni del database</translation>
    </message>
    <message>
        <source>Event identifier</source>
        <translation>Identificativo dell&apos;evento</translation>
    </message>
    <message>
        <source>Session identifier</source>
        <translation>Identificativo della sessione</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>&amp;Event ID:</source>
        <translation>ID &amp;evento:</translation>
    </message>
    <message>
        <source>&amp;Session ID:</source>
        <translation>ID &amp;sessione:</translation>
    </message>
    <message>
        <source>S&amp;heet:</source>
        <translation>&amp;Pista:</translation>
    </message>
    <message>
        <source>The event identifier must be a whole number from %1 to %2.</source>
        <translation>L&apos;identificativo dell&apos;evento deve essere un numero intero da %1 a %2.</translation>
    </message>
    <message>
        <source>The session identifier must be a whole number from %1 to %2.</source>
        <translation>L&apos;identificativo della sessione deve essere un numero intero da %1 a %2.</translation>
    </message>
    <message>
        <source>The database identifiers could not be saved in the settings.</source>
        <translation>Impossibile salvare gli identificativi del database nelle impostazioni.</translation>
    </message>
    <message>
        <source>The game has begun: its identifiers stay as they are and become the settings for the next game.</source>
        <translation>La partita è iniziata: i suoi identificativi restano invariati e diventano le impostazioni della prossima partita.</translation>
    </message>
</context>
<context>
    <name>GeneralPageWidget</name>
    <message>
        <source>Open the set-up wizard for a new game</source>
        <translation>Apri la procedura guidata di impostazione per una nuova partita</translation>
    </message>
    <message>
        <source>Open the summary wizard at the end of a game</source>
        <translation>Apri la procedura guidata del riepilogo alla fine di una partita</translation>
    </message>
    <message>
        <source>Show the warning of an incomplete entry</source>
        <translation>Mostra l&apos;avviso di un inserimento incompleto</translation>
    </message>
    <message>
        <source>Remind of the most important shot (MIS)</source>
        <translation>Ricorda il tiro più importante (MIS)</translation>
    </message>
    <message>
        <source>Show the scoring guideline of the chosen task</source>
        <translation>Mostra la linea guida di valutazione del tiro scelto</translation>
    </message>
    <message>
        <source>Allow bonus and super points</source>
        <translation>Consenti punti bonus e super</translation>
    </message>
    <message>
        <source>Wheelchair curling</source>
        <translation>Curling in carrozzina</translation>
    </message>
    <message>
        <source>Mixed doubles</source>
        <translation>Doppio misto</translation>
    </message>
    <message>
        <source>Ask who has the last stone (last-stone switch)</source>
        <translation>Chiedi chi ha l&apos;ultimo sasso (cambio dell&apos;ultimo sasso)</translation>
    </message>
    <message>
        <source>Show percentages while the game is in progress</source>
        <translation>Mostra le percentuali durante la partita</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
</context>
<context>
    <name>GraphicsPageWidget</name>
    <message>
        <source>House view</source>
        <translation>Vista della casa</translation>
    </message>
    <message>
        <source>Show the &amp;house view</source>
        <translation>Mostra la &amp;casa</translation>
    </message>
    <message>
        <source>Show the &amp;target mark</source>
        <translation>Mostra il segno del &amp;bersaglio</translation>
    </message>
    <message>
        <source>Show the &amp;broom</source>
        <translation>Mostra la &amp;scopa</translation>
    </message>
    <message>
        <source>&amp;Rotate the sheet (third state: to the right)</source>
        <translation>&amp;Ruota la pista (terzo stato: verso destra)</translation>
    </message>
    <message>
        <source>First end played &amp;up</source>
        <translation>Primo end giocato verso l&apos;&amp;alto</translation>
    </message>
    <message>
        <source>First end played &amp;down</source>
        <translation>Primo end giocato verso il bass&amp;o</translation>
    </message>
    <message>
        <source>Sizes</source>
        <translation>Dimensioni</translation>
    </message>
    <message>
        <source>Stone size</source>
        <translation>Dimensione dei sassi</translation>
    </message>
    <message>
        <source>House size</source>
        <translation>Dimensione della casa</translation>
    </message>
    <message>
        <source>Line of a moved stone</source>
        <translation>Linea di un sasso spostato</translation>
    </message>
    <message>
        <source>Mixed doubles: position of stone A</source>
        <translation>Doppio misto: posizione del sasso A</translation>
    </message>
    <message>
        <source>Position of stone A</source>
        <translation>Posizione del sasso A</translation>
    </message>
    <message>
        <source>Preset position of stone A</source>
        <translation>Posizione preimpostata del sasso A</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;Preimpostazione:</translation>
    </message>
    <message>
        <source>Image files</source>
        <translation>File di immagine</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>&amp;Colour...</source>
        <translation>Co&amp;lore...</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>&amp;Save colours</source>
        <translation>Sal&amp;va i colori</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linee</translation>
    </message>
    <message>
        <source>Ice</source>
        <translation>Ghiaccio</translation>
    </message>
    <message>
        <source>Ice (alert)</source>
        <translation>Ghiaccio (allarme)</translation>
    </message>
    <message>
        <source>12-foot ring</source>
        <translation>Cerchio da 12 piedi</translation>
    </message>
    <message>
        <source>8-foot ring</source>
        <translation>Cerchio da 8 piedi</translation>
    </message>
    <message>
        <source>4-foot ring</source>
        <translation>Cerchio da 4 piedi</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Bottone</translation>
    </message>
    <message>
        <source>Dark stones</source>
        <translation>Sassi scuri</translation>
    </message>
    <message>
        <source>Light stones</source>
        <translation>Sassi chiari</translation>
    </message>
    <message>
        <source>Button colour %1</source>
        <translation>Colore del pulsante %1</translation>
    </message>
    <message>
        <source>Reset co&amp;lours</source>
        <translation>Ripris&amp;tina i colori</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Grafica</translation>
    </message>
    <message>
        <source>Image resolution (pixels)</source>
        <translation>Risoluzione dell&apos;immagine (pixel)</translation>
    </message>
    <message>
        <source>A house picture is this many pixels wide and twice as high; a diagram twice as wide and one and a half times as high.</source>
        <translation>Un&apos;immagine della casa è larga altrettanti pixel e alta il doppio; un diagramma largo il doppio e alto una volta e mezza.</translation>
    </message>
    <message>
        <source>R&amp;esolution (pixels):</source>
        <translation>R&amp;isoluzione (pixel):</translation>
    </message>
    <message>
        <source>The colours could not be saved: %1</source>
        <translation>Non è stato possibile salvare i colori: %1</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>The user guide could not be opened:
%1</source>
        <translation>Impossibile aprire la guida utente:
%1</translation>
    </message>
</context>
<context>
    <name>LanguagePageWidget</name>
    <message>
        <source>Language of the &amp;program</source>
        <translation>Lingua del &amp;programma</translation>
    </message>
    <message>
        <source>Language of the &amp;guidelines</source>
        <translation>Lingua delle &amp;istruzioni</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
</context>
<context>
    <name>LineScore</name>
    <message>
        <source>Line score</source>
        <translation>Tabellone</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>* hammer (last stone), X not counted (a score of 9 or more), E extra end</source>
        <translation>* martello (ultimo sasso), X non contato (punteggio di 9 o più), E end supplementare</translation>
    </message>
    <message>
        <source>End efficiency</source>
        <translation>Efficienza per end</translation>
    </message>
    <message>
        <source>Hammer ends</source>
        <translation>End con il martello</translation>
    </message>
    <message>
        <source>Blanks with hammer</source>
        <translation>End nulli con il martello</translation>
    </message>
    <message>
        <source>Scored 1 with hammer</source>
        <translation>1 punto con il martello</translation>
    </message>
    <message>
        <source>Scored 2 with hammer</source>
        <translation>2 punti con il martello</translation>
    </message>
    <message>
        <source>Scored 3 or more with hammer</source>
        <translation>3 o più punti con il martello</translation>
    </message>
    <message>
        <source>Stolen against: 1</source>
        <translation>Punti rubati subiti: 1</translation>
    </message>
    <message>
        <source>Stolen against: 2 or more</source>
        <translation>Punti rubati subiti: 2 o più</translation>
    </message>
    <message>
        <source>Ends without hammer</source>
        <translation>End senza martello</translation>
    </message>
    <message>
        <source>Steals</source>
        <translation>Punti rubati</translation>
    </message>
    <message>
        <source>Hammer efficiency</source>
        <translation>Efficienza con il martello</translation>
    </message>
    <message>
        <source>Force efficiency</source>
        <translation>Efficienza nel forzare</translation>
    </message>
    <message>
        <source>Steal efficiency</source>
        <translation>Efficienza nel rubare</translation>
    </message>
    <message>
        <source>Steal defence</source>
        <translation>Difesa dai punti rubati</translation>
    </message>
    <message>
        <source>First end&apos;s hammer: %1</source>
        <translation>Martello nel primo end: %1</translation>
    </message>
    <message>
        <source>Extra ends: %1</source>
        <translation>End supplementari: %1</translation>
    </message>
    <message>
        <source>Pace</source>
        <translation>Ritmo</translation>
    </message>
    <message>
        <source>End length</source>
        <translation>Durata dell&apos;end</translation>
    </message>
    <message>
        <source>Mean interval</source>
        <translation>Intervallo medio</translation>
    </message>
    <message>
        <source>Longest interval</source>
        <translation>Intervallo più lungo</translation>
    </message>
    <message>
        <source>Missing times</source>
        <translation>Tempi mancanti</translation>
    </message>
    <message>
        <source>Tournament form of %1</source>
        <translation>Andamento di %1 nel torneo</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partita</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Avversario</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>Opponents</source>
        <translation>Avversari</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Export report as P&amp;DF…</source>
        <translation>Esporta il rapporto in PD&amp;F…</translation>
    </message>
    <message>
        <source>Export s&amp;hot data…</source>
        <translation>Esporta i &amp;dati dei tiri…</translation>
    </message>
    <message>
        <source>Write the shot data of games as tables for a spreadsheet, R or Python</source>
        <translation>Scrive i dati dei tiri delle partite come tabelle per un foglio di calcolo, R o Python</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Previous stone</source>
        <translation>Sasso &amp;precedente</translation>
    </message>
    <message>
        <source>&amp;First stone of the game</source>
        <translation>P&amp;rimo sasso della partita</translation>
    </message>
    <message>
        <source>&amp;Go to end…</source>
        <translation>&amp;Vai all&apos;end…</translation>
    </message>
    <message>
        <source>&amp;Move stone</source>
        <translation>&amp;Sposta sasso</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>In &amp;alto</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>In &amp;basso</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>A &amp;sinistra</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>A &amp;destra</translation>
    </message>
    <message>
        <source>&amp;Set most important shot</source>
        <translation>&amp;Imposta il tiro più importante</translation>
    </message>
    <message>
        <source>S&amp;how most important shot…</source>
        <translation>&amp;Mostra il tiro più importante…</translation>
    </message>
    <message>
        <source>Go to most &amp;important shot</source>
        <translation>Vai al tiro più impor&amp;tante</translation>
    </message>
    <message>
        <source>Remove last &amp;tag</source>
        <translation>Rimuovi l&apos;&amp;ultimo marcatore</translation>
    </message>
    <message>
        <source>&amp;Clear pending correction</source>
        <translation>Annulla &amp;correzione in sospeso</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partita</translation>
    </message>
    <message>
        <source>&amp;Set up game…</source>
        <translation>&amp;Imposta la partita…</translation>
    </message>
    <message>
        <source>Set-up pa&amp;ges</source>
        <translation>Pagine di imposta&amp;zione</translation>
    </message>
    <message>
        <source>&amp;Category…</source>
        <translation>&amp;Categoria…</translation>
    </message>
    <message>
        <source>C&amp;ompetition…</source>
        <translation>C&amp;ompetizione…</translation>
    </message>
    <message>
        <source>&amp;Teams…</source>
        <translation>&amp;Squadre…</translation>
    </message>
    <message>
        <source>&amp;Players…</source>
        <translation>&amp;Giocatori…</translation>
    </message>
    <message>
        <source>Stone co&amp;lours…</source>
        <translation>Co&amp;lori dei sassi…</translation>
    </message>
    <message>
        <source>Last stone in the &amp;first end…</source>
        <translation>Ultimo sasso nel p&amp;rimo end…</translation>
    </message>
    <message>
        <source>&amp;Statistician…</source>
        <translation>S&amp;tatistico…</translation>
    </message>
    <message>
        <source>Back to set-&amp;up…</source>
        <translation>&amp;Torna all&apos;impostazione…</translation>
    </message>
    <message>
        <source>Change line-up &amp;during the game…</source>
        <translation>Cambia formazione &amp;durante la partita…</translation>
    </message>
    <message>
        <source>&amp;Player of this stone…</source>
        <translation>&amp;Giocatore di questo sasso…</translation>
    </message>
    <message>
        <source>&amp;End not played out…</source>
        <translation>&amp;End non giocato fino in fondo…</translation>
    </message>
    <message>
        <source>L&amp;ate team…</source>
        <translation>S&amp;quadra in ritardo…</translation>
    </message>
    <message>
        <source>&amp;Correct previous end…</source>
        <translation>Correggi l&apos;end p&amp;recedente…</translation>
    </message>
    <message>
        <source>Choose first &amp;thrower…</source>
        <translation>Scegli il primo &amp;lanciatore…</translation>
    </message>
    <message>
        <source>Power play &amp;left</source>
        <translation>Power play a si&amp;nistra</translation>
    </message>
    <message>
        <source>Power play &amp;right</source>
        <translation>Power play a de&amp;stra</translation>
    </message>
    <message>
        <source>T&amp;ime-out…</source>
        <translation>Ti&amp;me-out…</translation>
    </message>
    <message>
        <source>&amp;Quick statistics</source>
        <translation>Statistic&amp;he rapide</translation>
    </message>
    <message>
        <source>&amp;Finish or re-open game</source>
        <translation>Termina &amp;o riapri la partita</translation>
    </message>
    <message>
        <source>Summar&amp;y…</source>
        <translation>Rie&amp;pilogo…</translation>
    </message>
    <message>
        <source>Switch database link &amp;off</source>
        <translation>Disatti&amp;va il collegamento al database</translation>
    </message>
    <message>
        <source>&amp;Timing</source>
        <translation>&amp;Tempi</translation>
    </message>
    <message>
        <source>Start clock of team &amp;1</source>
        <translation>Avvia l&apos;orologio della squadra &amp;1</translation>
    </message>
    <message>
        <source>Start clock of team &amp;2</source>
        <translation>Avvia l&apos;orologio della squadra &amp;2</translation>
    </message>
    <message>
        <source>&amp;Stop clocks</source>
        <translation>&amp;Ferma gli orologi</translation>
    </message>
    <message>
        <source>Game timer &amp;display</source>
        <translation>&amp;Visualizzazione del tempo di gioco</translation>
    </message>
    <message>
        <source>&amp;Used time</source>
        <translation>Tempo &amp;usato</translation>
    </message>
    <message>
        <source>&amp;Deviation from plan</source>
        <translation>&amp;Scostamento dal piano</translation>
    </message>
    <message>
        <source>&amp;Remaining time</source>
        <translation>Tempo &amp;rimanente</translation>
    </message>
    <message>
        <source>S&amp;et game timer…</source>
        <translation>&amp;Imposta il tempo di gioco…</translation>
    </message>
    <message>
        <source>&amp;Reset game timer…</source>
        <translation>&amp;Azzera il tempo di gioco…</translation>
    </message>
    <message>
        <source>Stopwatch st&amp;art</source>
        <translation>Avvia il &amp;cronometro</translation>
    </message>
    <message>
        <source>Stopwatch st&amp;op</source>
        <translation>Ferma il cr&amp;onometro</translation>
    </message>
    <message>
        <source>Stopwatch s&amp;plit</source>
        <translation>Tempo &amp;parziale del cronometro</translation>
    </message>
    <message>
        <source>Stopwatch to &amp;comment</source>
        <translation>Cronometro nel co&amp;mmento</translation>
    </message>
    <message>
        <source>Stopwatch rese&amp;t</source>
        <translation>A&amp;zzera il cronometro</translation>
    </message>
    <message>
        <source>Stopwatch &amp;mode</source>
        <translation>Modalità d&amp;el cronometro</translation>
    </message>
    <message>
        <source>&amp;Start and stop</source>
        <translation>&amp;Avvio e arresto</translation>
    </message>
    <message>
        <source>S&amp;plit times</source>
        <translation>Tempi &amp;intermedi</translation>
    </message>
    <message>
        <source>&amp;Game timer bar</source>
        <translation>Barra del &amp;tempo di gioco</translation>
    </message>
    <message>
        <source>Stop&amp;watch bar</source>
        <translation>Barra del &amp;cronometro</translation>
    </message>
    <message>
        <source>G&amp;uidelines</source>
        <translation>&amp;Linee guida</translation>
    </message>
    <message>
        <source>&amp;Advanced handle options</source>
        <translation>Opzioni avan&amp;zate delle maniglie</translation>
    </message>
    <message>
        <source>&amp;Position recording</source>
        <translation>Registrazione delle p&amp;osizioni</translation>
    </message>
    <message>
        <source>Swap playing &amp;direction</source>
        <translation>Inverti la &amp;direzione di gioco</translation>
    </message>
    <message>
        <source>&amp;Second house view</source>
        <translation>Seconda vista della &amp;casa</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Time of day</source>
        <translation>Ora del giorno</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>Inizia una nuova partita</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Apri…</translation>
    </message>
    <message>
        <source>Open a saved game or a CIS file</source>
        <translation>Apri una partita salvata o un file CIS</translation>
    </message>
    <message>
        <source>Open game</source>
        <translation>Apri partita</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save the active game</source>
        <translation>Salva la partita attiva</translation>
    </message>
    <message>
        <source>Save &amp;as…</source>
        <translation>Salva con no&amp;me…</translation>
    </message>
    <message>
        <source>Save the active game under another name</source>
        <translation>Salva la partita attiva con un altro nome</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Close the active game</source>
        <translation>Chiudi la partita attiva</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Close all games and end the program</source>
        <translation>Chiudi tutte le partite ed esci dal programma</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Recent games</source>
        <translation>Partite &amp;recenti</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>&amp;Barre degli strumenti</translation>
    </message>
    <message>
        <source>&amp;Fit panes</source>
        <translation>Ad&amp;atta i riquadri</translation>
    </message>
    <message>
        <source>Application &amp;look</source>
        <translation>Aspe&amp;tto dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Use the %1 look</source>
        <translation>Usa l&apos;aspetto %1</translation>
    </message>
    <message>
        <source>Look-styled &amp;buttons</source>
        <translation>&amp;Pulsanti nello stile dell&apos;aspetto</translation>
    </message>
    <message>
        <source>Draw the form&apos;s buttons in the application look</source>
        <translation>Disegna i pulsanti del modulo con l&apos;aspetto dell&apos;applicazione</translation>
    </message>
    <message>
        <source>&amp;Reset window layout…</source>
        <translation>&amp;Ripristina la disposizione delle finestre…</translation>
    </message>
    <message>
        <source>Put the toolbars back in their places and return to the Blue look</source>
        <translation>Riporta le barre degli strumenti al loro posto e torna all&apos;aspetto Blue</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>F&amp;inestra</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;User guide</source>
        <translation>&amp;Guida utente</translation>
    </message>
    <message>
        <source>Open the user guide</source>
        <translation>Apri la guida utente</translation>
    </message>
    <message>
        <source>Open the maker&apos;s update page in the browser</source>
        <translation>Apri la pagina degli aggiornamenti del produttore nel browser</translation>
    </message>
    <message>
        <source>&amp;About HAVRIK Coach Tool</source>
        <translation>&amp;Informazioni su HAVRIK Coach Tool</translation>
    </message>
    <message>
        <source>Program name and version</source>
        <translation>Nome e versione del programma</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Cronometro</translation>
    </message>
    <message>
        <source>Game timer</source>
        <translation>Tempo di gioco</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Affianca</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>A &amp;cascata</translation>
    </message>
    <message>
        <source>&amp;Next window</source>
        <translation>Finestra &amp;successiva</translation>
    </message>
    <message>
        <source>&amp;Previous window</source>
        <translation>Finestra &amp;precedente</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partite</translation>
    </message>
    <message>
        <source>Li&amp;ne-up…</source>
        <translation>&amp;Formazione…</translation>
    </message>
    <message>
        <source>&amp;Mixed doubles: thrower assignment…</source>
        <translation>Doppio misto: &amp;assegnazione dei lanciatori…</translation>
    </message>
    <message>
        <source>T&amp;imes to comment</source>
        <translation>&amp;Tempi nel commento</translation>
    </message>
    <message>
        <source>Tagging pa&amp;nel</source>
        <translation>Pan&amp;nello dei marcatori</translation>
    </message>
    <message>
        <source>Save ta&amp;gs</source>
        <translation>Salva i &amp;marcatori</translation>
    </message>
    <message>
        <source>Check for up&amp;dates</source>
        <translation>Cerca &amp;aggiornamenti</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistiche</translation>
    </message>
    <message>
        <source>&amp;Statistics report…</source>
        <translation>&amp;Rapporto statistico…</translation>
    </message>
    <message>
        <source>&amp;Diagram…</source>
        <translation>&amp;Diagramma…</translation>
    </message>
    <message>
        <source>&amp;Analysis…</source>
        <translation>&amp;Analisi…</translation>
    </message>
    <message>
        <source>&amp;Comments…</source>
        <translation>&amp;Commenti…</translation>
    </message>
    <message>
        <source>&amp;Tournament statistics…</source>
        <translation>Statistiche del &amp;torneo…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>Stam&amp;pa…</translation>
    </message>
    <message>
        <source>Print pre&amp;view…</source>
        <translation>Antepr&amp;ima di stampa…</translation>
    </message>
    <message>
        <source>Data&amp;base options…</source>
        <translation>Opzioni del data&amp;base…</translation>
    </message>
    <message>
        <source>P&amp;references…</source>
        <translation>Preferen&amp;ze…</translation>
    </message>
    <message>
        <source>Change the program&apos;s settings</source>
        <translation>Modifica le impostazioni del programma</translation>
    </message>
    <message>
        <source>Compare s&amp;tatisticians…</source>
        <translation>Confron&amp;ta statistici…</translation>
    </message>
    <message>
        <source>Compare two statisticians&apos; records of one game</source>
        <translation>Confronta due registrazioni di una partita fatte da due statistici</translation>
    </message>
    <message>
        <source>&amp;Line score and efficiency…</source>
        <translation>Tabellone ed &amp;efficienza…</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>The settings could not be saved: %1</source>
        <translation>Non è stato possibile salvare le impostazioni: %1</translation>
    </message>
    <message>
        <source>The minutes must be a whole number from 0 to %1.</source>
        <translation>I minuti devono essere un numero intero da 0 a %1.</translation>
    </message>
    <message>
        <source>The seconds must be a whole number from 0 to %1.</source>
        <translation>I secondi devono essere un numero intero da 0 a %1.</translation>
    </message>
    <message>
        <source>The image resolution must be a whole number of pixels from %1 to %2.</source>
        <translation>La risoluzione dell&apos;immagine deve essere un numero intero di pixel da %1 a %2.</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Hu&amp;e:</source>
        <translation>&amp;Tinta:</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>&amp;Val:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>V&amp;erde:</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>&amp;Colori personalizzati</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Aggiungi ai colori personalizzati</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>&amp;Preleva un colore dallo schermo</translation>
    </message>
</context>
<context>
    <name>QMdiSubWindow</name>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Ripristina</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Sposta</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Dimensione</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Mi&amp;nimizza</translation>
    </message>
    <message>
        <source>Ma&amp;ximize</source>
        <translation>&amp;Massimizza</translation>
    </message>
    <message>
        <source>Stay on &amp;Top</source>
        <translation>Sempre in &amp;primo piano</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Games</source>
        <translation>Partite</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>SavePage</name>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 non è una cartella.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Create it?</source>
        <translation>La cartella %1 non esiste. Crearla?</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Non è stato possibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>No file can be written in the folder %1.</source>
        <translation>Nella cartella %1 non è possibile scrivere alcun file.</translation>
    </message>
</context>
<context>
    <name>SavePageWidget</name>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Scegli una cartella</translation>
    </message>
    <message>
        <source>Browse for the folder for games</source>
        <translation>Cerca la cartella delle partite</translation>
    </message>
    <message>
        <source>Browse for the folder for backups</source>
        <translation>Cerca la cartella dei backup</translation>
    </message>
    <message>
        <source>Save the game automatically</source>
        <translation>Salva la partita automaticamente</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvataggio</translation>
    </message>
    <message>
        <source>Folder for &amp;games</source>
        <translation>Cartella delle par&amp;tite</translation>
    </message>
    <message>
        <source>Folder for &amp;backups of finished games</source>
        <translation>Cartella dei &amp;backup delle partite terminate</translation>
    </message>
    <message>
        <source>After every &amp;stone</source>
        <translation>Dopo ogni &amp;sasso</translation>
    </message>
    <message>
        <source>After every fou&amp;rth stone</source>
        <translation>Dopo ogni &amp;quarto sasso</translation>
    </message>
    <message>
        <source>After every &amp;end</source>
        <translation>Dopo ogni &amp;end</translation>
    </message>
    <message>
        <source>O&amp;ff</source>
        <translation>&amp;Disattivato</translation>
    </message>
</context>
<context>
    <name>ScoreSheet</name>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Squadra</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Giocatore</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tiro</translation>
    </message>
    <message>
        <source>Handle</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Osservazione</translation>
    </message>
</context>
<context>
    <name>ShotDataDialog</name>
    <message>
        <source>%1 already holds %2.
Replace these tables?</source>
        <translation>%1 contiene già %2.
Sostituire queste tabelle?</translation>
    </message>
    <message>
        <source>Export shot data</source>
        <translation>Esporta i dati dei tiri</translation>
    </message>
    <message>
        <source>&amp;Game files:</source>
        <translation>File delle &amp;partite:</translation>
    </message>
    <message>
        <source>Game files to export</source>
        <translation>File delle partite da esportare</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Aggiungi…</translation>
    </message>
    <message>
        <source>Add game files</source>
        <translation>Aggiungi file delle partite</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>Remove the chosen game files</source>
        <translation>Rimuovi i file delle partite scelti</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Cartella di destinazione</translation>
    </message>
    <message>
        <source>&amp;Browse…</source>
        <translation>&amp;Sfoglia…</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>Scegli la cartella di destinazione</translation>
    </message>
    <message>
        <source>Output &amp;folder:</source>
        <translation>&amp;Cartella di destinazione:</translation>
    </message>
    <message>
        <source>Format of the tables</source>
        <translation>Formato delle tabelle</translation>
    </message>
    <message>
        <source>F&amp;ormat:</source>
        <translation>F&amp;ormato:</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Esporta</translation>
    </message>
    <message>
        <source>Export the shot data</source>
        <translation>Esporta i dati dei tiri</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partite</translation>
    </message>
    <message>
        <source>Exporting the shot data…</source>
        <translation>Esportazione dei dati dei tiri…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The shot data was written.
Games: %1
Folder: %2
Tables: %3</source>
        <translation>I dati dei tiri sono stati scritti.
Partite: %1
Cartella: %2
Tabelle: %3</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2
No table was written.</source>
        <translation>%1 non può essere letto: %2
Nessuna tabella è stata scritta.</translation>
    </message>
    <message>
        <source>The export was cancelled. The tables in %1 are as they were.</source>
        <translation>L’esportazione è stata annullata. Le tabelle in %1 sono invariate.</translation>
    </message>
    <message>
        <source>The tables cannot be written: %1
The tables in %2 are as they were.</source>
        <translation>Le tabelle non possono essere scritte: %1
Le tabelle in %2 sono invariate.</translation>
    </message>
</context>
<context>
    <name>TimePageWidget</name>
    <message>
        <source>Game timer</source>
        <translation>Tempo di gioco</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Cronometro</translation>
    </message>
    <message>
        <source>Show the &amp;game timer</source>
        <translation>Mostra il &amp;tempo di gioco</translation>
    </message>
    <message>
        <source>&amp;Start the timer when a task is chosen</source>
        <translation>&amp;Avvia l&apos;orologio alla scelta del tiro</translation>
    </message>
    <message>
        <source>Stop the timer when &amp;points are chosen</source>
        <translation>Ferma l&apos;orologio alla scelta dei &amp;punti</translation>
    </message>
    <message>
        <source>Stop the timer on &amp;OK</source>
        <translation>Ferma l&apos;orologio con &amp;OK</translation>
    </message>
    <message>
        <source>Write the time left into the &amp;comment</source>
        <translation>Scrivi il tempo rimanente nel &amp;commento</translation>
    </message>
    <message>
        <source>Write the stopwatch time into the co&amp;mment</source>
        <translation>Scrivi il tempo del cronometro nel co&amp;mmento</translation>
    </message>
    <message>
        <source>Thinking time per end</source>
        <translation>Tempo di riflessione per end</translation>
    </message>
    <message>
        <source>Minutes per end</source>
        <translation>Minuti per end</translation>
    </message>
    <message>
        <source>Seconds per end</source>
        <translation>Secondi per end</translation>
    </message>
    <message>
        <source>M&amp;inutes:</source>
        <translation>M&amp;inuti:</translation>
    </message>
    <message>
        <source>S&amp;econds:</source>
        <translation>S&amp;econdi:</translation>
    </message>
    <message>
        <source>Show the stop&amp;watch</source>
        <translation>Mostra il c&amp;ronometro</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
</context>
<context>
    <name>TimerBars</name>
    <message>
        <source>Stop both clocks</source>
        <translation>Ferma entrambi gli orologi</translation>
    </message>
    <message>
        <source>Start the clock of team %1</source>
        <translation>Avvia l&apos;orologio della squadra %1</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Cronometro</translation>
    </message>
    <message>
        <source>Start the stopwatch</source>
        <translation>Avvia il cronometro</translation>
    </message>
    <message>
        <source>Stop the stopwatch</source>
        <translation>Ferma il cronometro</translation>
    </message>
    <message>
        <source>Split time</source>
        <translation>Tempo parziale</translation>
    </message>
    <message>
        <source>Reset the stopwatch</source>
        <translation>Azzera il cronometro</translation>
    </message>
    <message>
        <source>Write the stopwatch reading into the comment</source>
        <translation>Scrivi la lettura del cronometro nel commento</translation>
    </message>
</context>
<context>
    <name>TypeListEditor</name>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
</context>
</TS>
