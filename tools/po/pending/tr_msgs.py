# -*- coding: utf-8 -*-
M1 = "The sound file {file} is missing.\n\nThe folder \"sound\" with the sound files belongs in the same folder as {program} itself. Copy it back there, or install {program} again.\n\nThe exercise goes on without this sound."
M2 = "The sound file {file} cannot be played: {reason}.\n\nPut a working WAV file of the same name in its place, or install {program} again.\n\nThe exercise goes on without this sound."
M3 = "{program} cannot play its sounds: the computer's sound output could not be opened.\n\nCheck that speakers or headphones are connected and switched on. The next sound tries again.\n\nThe exercise goes on without sound until then."
M4 = "Something went wrong, and {program} has to stop: {reason}\n\nStart {program} again. If this message comes back, install {program} again."
T = {}
T['de'] = [
"Die Tondatei {file} fehlt.\n\nDer Ordner „sound“ mit den Tondateien gehört in denselben Ordner wie {program} selbst. Kopieren Sie ihn dorthin zurück oder installieren Sie {program} neu.\n\nDie Übung geht ohne diesen Ton weiter.",
"Die Tondatei {file} lässt sich nicht abspielen: {reason}.\n\nLegen Sie an ihre Stelle eine funktionierende WAV-Datei mit demselben Namen oder installieren Sie {program} neu.\n\nDie Übung geht ohne diesen Ton weiter.",
"{program} kann keine Töne abspielen: Die Tonausgabe des Computers ließ sich nicht öffnen.\n\nPrüfen Sie, ob Lautsprecher oder Kopfhörer angeschlossen und eingeschaltet sind. Beim nächsten Ton wird es erneut versucht.\n\nBis dahin geht die Übung ohne Ton weiter.",
"Etwas ist schiefgegangen, und {program} muss beendet werden: {reason}\n\nStarten Sie {program} noch einmal. Wenn diese Meldung wiederkommt, installieren Sie {program} neu.",
]
T['fr'] = [
"Le fichier son {file} est introuvable.\n\nLe dossier « sound » avec les fichiers son doit se trouver dans le même dossier que {program}. Remettez-le à sa place ou réinstallez {program}.\n\nL’exercice continue sans ce son.",
"Le fichier son {file} ne peut pas être lu : {reason}.\n\nMettez à sa place un fichier WAV qui fonctionne, avec le même nom, ou réinstallez {program}.\n\nL’exercice continue sans ce son.",
"{program} ne peut pas jouer de sons : la sortie audio de l’ordinateur n’a pas pu être ouverte.\n\nVérifiez que des haut-parleurs ou un casque sont branchés et allumés. Le prochain son fera un nouvel essai.\n\nD’ici là, l’exercice continue sans le son.",
"Un problème est survenu et {program} doit s’arrêter : {reason}\n\nRelancez {program}. Si ce message revient, réinstallez {program}.",
]
T['es'] = [
"Falta el archivo de sonido {file}.\n\nLa carpeta «sound» con los archivos de sonido debe estar en la misma carpeta que {program}. Vuelva a copiarla allí o instale {program} de nuevo.\n\nEl ejercicio sigue sin este sonido.",
"No se puede reproducir el archivo de sonido {file}: {reason}.\n\nPonga en su lugar un archivo WAV que funcione, con el mismo nombre, o instale {program} de nuevo.\n\nEl ejercicio sigue sin este sonido.",
"{program} no puede reproducir sonidos: no se pudo abrir la salida de sonido del ordenador.\n\nCompruebe que los altavoces o los auriculares estén conectados y encendidos. Con el próximo sonido se vuelve a intentar.\n\nMientras tanto, el ejercicio sigue sin sonido.",
"Algo salió mal y {program} tiene que cerrarse: {reason}\n\nVuelva a abrir {program}. Si este mensaje aparece otra vez, instale {program} de nuevo.",
]
T['it'] = [
"Manca il file audio {file}.\n\nLa cartella «sound» con i file audio deve stare nella stessa cartella di {program}. Rimettetela lì oppure reinstallate {program}.\n\nL’esercizio continua senza questo suono.",
"Il file audio {file} non si può riprodurre: {reason}.\n\nMettete al suo posto un file WAV funzionante con lo stesso nome, oppure reinstallate {program}.\n\nL’esercizio continua senza questo suono.",
"{program} non può riprodurre suoni: non è stato possibile aprire l’uscita audio del computer.\n\nControllate che altoparlanti o cuffie siano collegati e accesi. Al prossimo suono si riprova.\n\nFino ad allora l’esercizio continua senza suono.",
"Qualcosa è andato storto e {program} deve chiudersi: {reason}\n\nAvviate di nuovo {program}. Se questo messaggio ricompare, reinstallate {program}.",
]
T['pt_BR'] = [
"O arquivo de som {file} está faltando.\n\nA pasta “sound” com os arquivos de som deve ficar na mesma pasta que o {program}. Copie-a de volta para lá ou instale o {program} de novo.\n\nO exercício continua sem este som.",
"O arquivo de som {file} não pode ser tocado: {reason}.\n\nColoque no lugar dele um arquivo WAV que funcione, com o mesmo nome, ou instale o {program} de novo.\n\nO exercício continua sem este som.",
"O {program} não consegue tocar sons: não foi possível abrir a saída de som do computador.\n\nVerifique se as caixas de som ou os fones de ouvido estão conectados e ligados. No próximo som ele tenta de novo.\n\nAté lá, o exercício continua sem som.",
"Algo deu errado e o {program} precisa fechar: {reason}\n\nAbra o {program} de novo. Se esta mensagem voltar, instale o {program} de novo.",
]
T['nl'] = [
"Het geluidsbestand {file} ontbreekt.\n\nDe map \u201esound\u201d met de geluidsbestanden hoort in dezelfde map als {program} zelf. Zet hem daar terug of installeer {program} opnieuw.\n\nDe oefening gaat verder zonder dit geluid.",
"Het geluidsbestand {file} kan niet worden afgespeeld: {reason}.\n\nZet er een werkend WAV-bestand met dezelfde naam voor in de plaats of installeer {program} opnieuw.\n\nDe oefening gaat verder zonder dit geluid.",
"{program} kan geen geluid afspelen: de geluidsuitvoer van de computer kon niet worden geopend.\n\nKijk of de luidsprekers of de koptelefoon aangesloten en aangezet zijn. Bij het volgende geluid wordt het opnieuw geprobeerd.\n\nTot dan gaat de oefening verder zonder geluid.",
"Er ging iets mis en {program} moet stoppen: {reason}\n\nStart {program} opnieuw. Komt deze melding terug, installeer {program} dan opnieuw.",
]
T['pl'] = [
"Brakuje pliku dźwiękowego {file}.\n\nFolder „sound” z plikami dźwiękowymi powinien leżeć w tym samym folderze co {program}. Skopiuj go tam z powrotem albo zainstaluj {program} ponownie.\n\nĆwiczenie toczy się dalej bez tego dźwięku.",
"Nie można odtworzyć pliku dźwiękowego {file}: {reason}.\n\nPołóż na jego miejscu działający plik WAV o tej samej nazwie albo zainstaluj {program} ponownie.\n\nĆwiczenie toczy się dalej bez tego dźwięku.",
"{program} nie może odtwarzać dźwięków: nie udało się otworzyć wyjścia dźwięku komputera.\n\nSprawdź, czy głośniki lub słuchawki są podłączone i włączone. Przy następnym dźwięku nastąpi kolejna próba.\n\nDo tego czasu ćwiczenie toczy się dalej bez dźwięku.",
"Coś poszło nie tak i {program} musi się zamknąć: {reason}\n\nUruchom {program} jeszcze raz. Jeśli ten komunikat wróci, zainstaluj {program} ponownie.",
]
T['tr'] = [
"{file} ses dosyası bulunamadı.\n\nSes dosyalarını içeren \"sound\" klasörü, {program} ile aynı klasörde olmalıdır. Klasörü oraya geri kopyalayın ya da {program} programını yeniden kurun.\n\nAlıştırma bu ses olmadan devam ediyor.",
"{file} ses dosyası çalınamıyor: {reason}.\n\nYerine aynı adı taşıyan, çalışan bir WAV dosyası koyun ya da {program} programını yeniden kurun.\n\nAlıştırma bu ses olmadan devam ediyor.",
"{program} ses çalamıyor: bilgisayarın ses çıkışı açılamadı.\n\nHoparlörlerin ya da kulaklığın takılı ve açık olduğunu kontrol edin. Bir sonraki seste yeniden denenecek.\n\nO zamana kadar alıştırma sessiz devam ediyor.",
"Bir sorun çıktı ve {program} kapanmak zorunda: {reason}\n\n{program} programını yeniden başlatın. Bu ileti yine gelirse {program} programını yeniden kurun.",
]
T['sv'] = [
"Ljudfilen {file} saknas.\n\nMappen ”sound” med ljudfilerna ska ligga i samma mapp som {program}. Kopiera tillbaka den dit eller installera om {program}.\n\nÖvningen fortsätter utan det här ljudet.",
"Ljudfilen {file} går inte att spela upp: {reason}.\n\nLägg en fungerande WAV-fil med samma namn i dess ställe eller installera om {program}.\n\nÖvningen fortsätter utan det här ljudet.",
"{program} kan inte spela upp ljud: datorns ljudutgång gick inte att öppna.\n\nKontrollera att högtalare eller hörlurar är anslutna och påslagna. Vid nästa ljud görs ett nytt försök.\n\nTills dess fortsätter övningen utan ljud.",
"Något gick fel och {program} måste avslutas: {reason}\n\nStarta {program} igen. Om meddelandet kommer tillbaka, installera om {program}.",
]
T['ru'] = [
"Звуковой файл {file} не найден.\n\nПапка «sound» со звуковыми файлами должна лежать в той же папке, что и {program}. Скопируйте её туда обратно или установите {program} заново.\n\nЗанятие продолжается без этого звука.",
"Звуковой файл {file} не удаётся воспроизвести: {reason}.\n\nПоложите на его место исправный WAV-файл с тем же именем или установите {program} заново.\n\nЗанятие продолжается без этого звука.",
"{program} не может воспроизводить звуки: не удалось открыть звуковой выход компьютера.\n\nПроверьте, подключены ли и включены ли колонки или наушники. При следующем звуке будет новая попытка.\n\nДо тех пор занятие продолжается без звука.",
"Что-то пошло не так, и {program} придётся закрыться: {reason}\n\nЗапустите {program} снова. Если это сообщение появится опять, установите {program} заново.",
]
T['uk'] = [
"Звуковий файл {file} не знайдено.\n\nТека «sound» зі звуковими файлами має лежати в тій самій теці, що й {program}. Скопіюйте її туди назад або встановіть {program} знову.\n\nЗаняття триває без цього звуку.",
"Звуковий файл {file} не вдається відтворити: {reason}.\n\nПокладіть на його місце справний WAV-файл з такою самою назвою або встановіть {program} знову.\n\nЗаняття триває без цього звуку.",
"{program} не може відтворювати звуки: не вдалося відкрити звуковий вихід комп’ютера.\n\nПеревірте, чи підключені й увімкнені колонки або навушники. Під час наступного звуку буде нова спроба.\n\nДо того часу заняття триває без звуку.",
"Щось пішло не так, і {program} доведеться закритися: {reason}\n\nЗапустіть {program} знову. Якщо це повідомлення з’явиться знову, встановіть {program} ще раз.",
]
T['el'] = [
"Το αρχείο ήχου {file} λείπει.\n\nΟ φάκελος «sound» με τα αρχεία ήχου πρέπει να βρίσκεται στον ίδιο φάκελο με το {program}. Αντιγράψτε τον ξανά εκεί ή εγκαταστήστε ξανά το {program}.\n\nΗ άσκηση συνεχίζεται χωρίς αυτόν τον ήχο.",
"Το αρχείο ήχου {file} δεν μπορεί να παιχτεί: {reason}.\n\nΒάλτε στη θέση του ένα αρχείο WAV που λειτουργεί, με το ίδιο όνομα, ή εγκαταστήστε ξανά το {program}.\n\nΗ άσκηση συνεχίζεται χωρίς αυτόν τον ήχο.",
"Το {program} δεν μπορεί να παίξει ήχους: η έξοδος ήχου του υπολογιστή δεν άνοιξε.\n\nΕλέγξτε ότι τα ηχεία ή τα ακουστικά είναι συνδεδεμένα και ανοιχτά. Στον επόμενο ήχο θα γίνει νέα προσπάθεια.\n\nΩς τότε η άσκηση συνεχίζεται χωρίς ήχο.",
"Κάτι πήγε στραβά και το {program} πρέπει να κλείσει: {reason}\n\nΞεκινήστε ξανά το {program}. Αν αυτό το μήνυμα εμφανιστεί πάλι, εγκαταστήστε ξανά το {program}.",
]
T['ar'] = [
"ملف الصوت {file} مفقود.\n\nيجب أن يكون المجلد \"sound\" الذي فيه ملفات الصوت في المجلد نفسه الذي فيه {program}. انسخه إلى هناك من جديد، أو ثبّت {program} مرة أخرى.\n\nيستمر التمرين بدون هذا الصوت.",
"لا يمكن تشغيل ملف الصوت {file}: {reason}.\n\nضع مكانه ملف WAV سليمًا بالاسم نفسه، أو ثبّت {program} مرة أخرى.\n\nيستمر التمرين بدون هذا الصوت.",
"لا يستطيع {program} تشغيل الأصوات: تعذّر فتح مخرج الصوت في الحاسوب.\n\nتأكد من أن السماعات موصولة ومشغّلة. ستتم المحاولة من جديد مع الصوت التالي.\n\nحتى ذلك الحين يستمر التمرين بدون صوت.",
"حدث خطأ، ويجب أن يتوقف {program}: {reason}\n\nشغّل {program} من جديد. إذا ظهرت هذه الرسالة مرة أخرى، فثبّت {program} من جديد.",
]
T['he'] = [
"קובץ הקול {file} חסר.\n\nהתיקייה \"sound\" עם קובצי הקול צריכה להיות באותה תיקייה שבה נמצא {program}. העתיקו אותה בחזרה לשם, או התקינו את {program} מחדש.\n\nהתרגול ממשיך בלי הצליל הזה.",
"אי אפשר לנגן את קובץ הקול {file}: {reason}.\n\nשימו במקומו קובץ WAV תקין באותו שם, או התקינו את {program} מחדש.\n\nהתרגול ממשיך בלי הצליל הזה.",
"{program} לא יכול להשמיע צלילים: לא ניתן היה לפתוח את יציאת הקול של המחשב.\n\nבדקו שהרמקולים או האוזניות מחוברים ודולקים. בצליל הבא יהיה ניסיון נוסף.\n\nעד אז התרגול ממשיך בלי קול.",
"משהו השתבש, ו־{program} צריך להיסגר: {reason}\n\nהפעילו את {program} שוב. אם ההודעה הזאת חוזרת, התקינו את {program} מחדש.",
]
T['hi'] = [
"ध्वनि फ़ाइल {file} नहीं मिली।\n\nध्वनि फ़ाइलों वाला \"sound\" फ़ोल्डर उसी फ़ोल्डर में होना चाहिए जिसमें {program} है। उसे वापस वहाँ कॉपी करें, या {program} को फिर से इंस्टॉल करें।\n\nअभ्यास इस ध्वनि के बिना चलता रहेगा।",
"ध्वनि फ़ाइल {file} नहीं चल सकती: {reason}।\n\nउसकी जगह उसी नाम की एक ठीक WAV फ़ाइल रखें, या {program} को फिर से इंस्टॉल करें।\n\nअभ्यास इस ध्वनि के बिना चलता रहेगा।",
"{program} ध्वनियाँ नहीं चला सकता: कंप्यूटर का ध्वनि आउटपुट नहीं खुल सका।\n\nदेखें कि स्पीकर या हेडफ़ोन जुड़े हैं और चालू हैं। अगली ध्वनि पर फिर से कोशिश होगी।\n\nतब तक अभ्यास बिना ध्वनि के चलता रहेगा।",
"कुछ गड़बड़ हो गई, और {program} को बंद होना पड़ेगा: {reason}\n\n{program} को फिर से शुरू करें। अगर यह संदेश फिर आए, तो {program} को फिर से इंस्टॉल करें।",
]
T['zh_CN'] = [
"找不到声音文件 {file}。\n\n装有声音文件的“sound”文件夹应该和 {program} 放在同一个文件夹里。请把它复制回去，或者重新安装 {program}。\n\n练习会继续进行，只是没有这个声音。",
"声音文件 {file} 无法播放：{reason}。\n\n请在原处放一个能用的、同名的 WAV 文件，或者重新安装 {program}。\n\n练习会继续进行，只是没有这个声音。",
"{program} 无法播放声音：打不开电脑的声音输出。\n\n请检查音箱或耳机是否已连接并打开。下一个声音时会再试一次。\n\n在那之前，练习会继续进行，只是没有声音。",
"出了点问题，{program} 需要关闭：{reason}\n\n请重新打开 {program}。如果这条消息再次出现，请重新安装 {program}。",
]
T['ja'] = [
"音のファイル {file} が見つかりません。\n\n音のファイルが入った「sound」フォルダーは、{program} と同じフォルダーに置く必要があります。そこへコピーし直すか、{program} をもう一度インストールしてください。\n\n練習はこの音なしで続きます。",
"音のファイル {file} を再生できません：{reason}。\n\n同じ名前の、正しく再生できる WAV ファイルに置き換えるか、{program} をもう一度インストールしてください。\n\n練習はこの音なしで続きます。",
"{program} は音を鳴らせません：コンピューターの音声出力を開けませんでした。\n\nスピーカーかヘッドホンがつながっていて、電源が入っているか確かめてください。次の音のときにもう一度試します。\n\nそれまで練習は音なしで続きます。",
"問題が起きたため、{program} を終了します：{reason}\n\n{program} をもう一度起動してください。このメッセージがまた出る場合は、{program} をもう一度インストールしてください。",
]
T['ko'] = [
"소리 파일 {file}을(를) 찾을 수 없습니다.\n\n소리 파일이 든 \"sound\" 폴더는 {program}과(와) 같은 폴더에 있어야 합니다. 그곳에 다시 복사하거나 {program}을(를) 다시 설치하세요.\n\n연습은 이 소리 없이 계속됩니다.",
"소리 파일 {file}을(를) 재생할 수 없습니다: {reason}.\n\n그 자리에 이름이 같고 제대로 재생되는 WAV 파일을 넣거나 {program}을(를) 다시 설치하세요.\n\n연습은 이 소리 없이 계속됩니다.",
"{program}이(가) 소리를 낼 수 없습니다: 컴퓨터의 소리 출력을 열지 못했습니다.\n\n스피커나 헤드폰이 연결되어 있고 켜져 있는지 확인하세요. 다음 소리 때 다시 시도합니다.\n\n그때까지 연습은 소리 없이 계속됩니다.",
"문제가 생겨서 {program}을(를) 닫아야 합니다: {reason}\n\n{program}을(를) 다시 시작하세요. 이 메시지가 또 나오면 {program}을(를) 다시 설치하세요.",
]
T['cs'] = [
"Zvukový soubor {file} chybí.\n\nSložka „sound“ se zvukovými soubory patří do stejné složky jako {program}. Zkopírujte ji tam zpět, nebo {program} nainstalujte znovu.\n\nCvičení pokračuje bez tohoto zvuku.",
"Zvukový soubor {file} nelze přehrát: {reason}.\n\nDejte na jeho místo funkční soubor WAV se stejným názvem, nebo {program} nainstalujte znovu.\n\nCvičení pokračuje bez tohoto zvuku.",
"{program} nemůže přehrávat zvuky: zvukový výstup počítače se nepodařilo otevřít.\n\nZkontrolujte, zda jsou reproduktory nebo sluchátka připojené a zapnuté. Při dalším zvuku se to zkusí znovu.\n\nDo té doby cvičení pokračuje bez zvuku.",
"Něco se pokazilo a {program} se musí ukončit: {reason}\n\nSpusťte {program} znovu. Pokud se tato zpráva vrátí, {program} nainstalujte znovu.",
]
T['da'] = [
"Lydfilen {file} mangler.\n\nMappen »sound« med lydfilerne skal ligge i den samme mappe som {program}. Kopiér den tilbage dertil, eller installer {program} igen.\n\nØvelsen fortsætter uden denne lyd.",
"Lydfilen {file} kan ikke afspilles: {reason}.\n\nLæg en lydfil i WAV-format, der virker, med samme navn i stedet, eller installer {program} igen.\n\nØvelsen fortsætter uden denne lyd.",
"{program} kan ikke afspille lyd: computerens lydudgang kunne ikke åbnes.\n\nTjek, at højttalere eller hovedtelefoner er tilsluttet og tændt. Ved næste lyd prøves der igen.\n\nIndtil da fortsætter øvelsen uden lyd.",
"Noget gik galt, og {program} må lukke: {reason}\n\nStart {program} igen. Hvis beskeden kommer igen, så installer {program} igen.",
]
T['fi'] = [
"Äänitiedosto {file} puuttuu.\n\nÄänitiedostot sisältävän kansion ”sound” pitää olla samassa kansiossa kuin {program}. Kopioi se takaisin sinne tai asenna {program} uudelleen.\n\nHarjoitus jatkuu ilman tätä ääntä.",
"Äänitiedostoa {file} ei voi toistaa: {reason}.\n\nLaita sen tilalle toimiva samanniminen WAV-tiedosto tai asenna {program} uudelleen.\n\nHarjoitus jatkuu ilman tätä ääntä.",
"{program} ei voi soittaa ääniä: tietokoneen äänilähtöä ei saatu auki.\n\nTarkista, että kaiuttimet tai kuulokkeet on kytketty ja päällä. Seuraavan äänen kohdalla yritetään uudelleen.\n\nSiihen asti harjoitus jatkuu ilman ääntä.",
"Jokin meni vikaan, ja {program} joutuu sulkeutumaan: {reason}\n\nKäynnistä {program} uudelleen. Jos tämä viesti tulee taas, asenna {program} uudelleen.",
]
T['nb'] = [
"Lydfilen {file} mangler.\n\nMappen «sound» med lydfilene skal ligge i samme mappe som {program}. Kopier den tilbake dit, eller installer {program} på nytt.\n\nØvelsen fortsetter uten denne lyden.",
"Lydfilen {file} kan ikke spilles av: {reason}.\n\nLegg en WAV-fil som virker, med samme navn, i stedet, eller installer {program} på nytt.\n\nØvelsen fortsetter uten denne lyden.",
"{program} kan ikke spille av lyd: datamaskinens lydutgang kunne ikke åpnes.\n\nSjekk at høyttalere eller hodetelefoner er koblet til og slått på. Ved neste lyd prøves det igjen.\n\nInntil da fortsetter øvelsen uten lyd.",
"Noe gikk galt, og {program} må avslutte: {reason}\n\nStart {program} igjen. Hvis denne meldingen kommer tilbake, installer {program} på nytt.",
]
T['ro'] = [
"Lipsește fișierul de sunet {file}.\n\nDosarul „sound” cu fișierele de sunet trebuie să stea în același dosar cu {program}. Copiați-l înapoi acolo sau instalați din nou {program}.\n\nExercițiul continuă fără acest sunet.",
"Fișierul de sunet {file} nu poate fi redat: {reason}.\n\nPuneți în locul lui un fișier WAV care merge, cu același nume, sau instalați din nou {program}.\n\nExercițiul continuă fără acest sunet.",
"{program} nu poate reda sunete: ieșirea de sunet a calculatorului nu a putut fi deschisă.\n\nVerificați dacă difuzoarele sau căștile sunt conectate și pornite. La următorul sunet se încearcă din nou.\n\nPână atunci, exercițiul continuă fără sunet.",
"Ceva nu a mers bine și {program} trebuie să se închidă: {reason}\n\nPorniți din nou {program}. Dacă mesajul acesta apare iar, instalați din nou {program}.",
]
T['hu'] = [
"A(z) {file} hangfájl hiányzik.\n\nA hangfájlokat tartalmazó „sound” mappának ugyanabban a mappában kell lennie, mint a(z) {program} programnak. Másolja vissza oda, vagy telepítse újra a(z) {program} programot.\n\nA gyakorlás e hang nélkül folytatódik.",
"A(z) {file} hangfájl nem játszható le: {reason}.\n\nTegyen a helyére egy működő, azonos nevű WAV-fájlt, vagy telepítse újra a(z) {program} programot.\n\nA gyakorlás e hang nélkül folytatódik.",
"A(z) {program} nem tud hangot lejátszani: a számítógép hangkimenetét nem sikerült megnyitni.\n\nEllenőrizze, hogy a hangszóró vagy a fejhallgató csatlakoztatva van-e és be van-e kapcsolva. A következő hangnál újra próbálkozik.\n\nAddig a gyakorlás hang nélkül folytatódik.",
"Valami hiba történt, és a(z) {program} programnak be kell zárulnia: {reason}\n\nIndítsa el újra a(z) {program} programot. Ha ez az üzenet ismét megjelenik, telepítse újra a(z) {program} programot.",
]
T['vi'] = [
"Thiếu tệp âm thanh {file}.\n\nThư mục \"sound\" chứa các tệp âm thanh phải nằm cùng thư mục với {program}. Hãy chép nó trở lại đó, hoặc cài đặt lại {program}.\n\nBài tập vẫn tiếp tục mà không có âm thanh này.",
"Không phát được tệp âm thanh {file}: {reason}.\n\nHãy đặt vào chỗ đó một tệp WAV dùng được, cùng tên, hoặc cài đặt lại {program}.\n\nBài tập vẫn tiếp tục mà không có âm thanh này.",
"{program} không phát được âm thanh: không mở được đầu ra âm thanh của máy tính.\n\nHãy kiểm tra loa hoặc tai nghe đã được cắm và bật chưa. Đến âm thanh tiếp theo sẽ thử lại.\n\nTrong lúc đó, bài tập vẫn tiếp tục mà không có âm thanh.",
"Đã có lỗi xảy ra và {program} phải đóng lại: {reason}\n\nHãy mở lại {program}. Nếu thông báo này lại xuất hiện, hãy cài đặt lại {program}.",
]
T['id'] = [
"Berkas suara {file} tidak ada.\n\nFolder \"sound\" berisi berkas suara harus berada di folder yang sama dengan {program}. Salin kembali ke sana, atau pasang ulang {program}.\n\nLatihan berlanjut tanpa suara ini.",
"Berkas suara {file} tidak dapat diputar: {reason}.\n\nTaruh berkas WAV yang berfungsi dengan nama yang sama sebagai gantinya, atau pasang ulang {program}.\n\nLatihan berlanjut tanpa suara ini.",
"{program} tidak dapat memutar suara: keluaran suara komputer tidak dapat dibuka.\n\nPeriksa apakah pengeras suara atau headphone sudah tersambung dan menyala. Pada suara berikutnya akan dicoba lagi.\n\nSampai saat itu, latihan berlanjut tanpa suara.",
"Terjadi masalah, dan {program} harus ditutup: {reason}\n\nJalankan {program} lagi. Jika pesan ini muncul lagi, pasang ulang {program}.",
]
T['ca'] = [
"Falta el fitxer de so {file}.\n\nLa carpeta «sound» amb els fitxers de so ha d’estar a la mateixa carpeta que {program}. Torneu-la a copiar allà o instal·leu {program} de nou.\n\nL’exercici continua sense aquest so.",
"No es pot reproduir el fitxer de so {file}: {reason}.\n\nPoseu al seu lloc un fitxer WAV que funcioni, amb el mateix nom, o instal·leu {program} de nou.\n\nL’exercici continua sense aquest so.",
"{program} no pot reproduir sons: no s’ha pogut obrir la sortida de so de l’ordinador.\n\nComproveu que els altaveus o els auriculars estiguin connectats i encesos. Amb el so següent es tornarà a provar.\n\nFins llavors, l’exercici continua sense so.",
"Alguna cosa ha anat malament i {program} s’ha de tancar: {reason}\n\nTorneu a obrir {program}. Si aquest missatge torna a sortir, instal·leu {program} de nou.",
]
MSGS=[M1,M2,M3,M4]
