<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_TN" sourcelanguage="en">
<context>
    <name>AddContactForm</name>
    <message>
        <source>Name cannot be empty</source>
        <translation>لا يمكن ترك الاسم فارغًا</translation>
    </message>
</context>
<context>
    <name>AddEventDialog</name>
    <message>
        <source>Cancel</source>
        <comment>button</comment>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Event Name</source>
        <translation>اسم الفعالية</translation>
    </message>
    <message>
        <source>e.g., Opening Ceremony</source>
        <translation>مثال: حفل الافتتاح</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Event description...</source>
        <translation>وصف الفعالية...</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>التوقيت</translation>
    </message>
    <message>
        <source>e.g., 09:00 - 10:30</source>
        <translation>مثال: 09:00 - 10:30</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>اليوم</translation>
    </message>
</context>
<context>
    <name>AddEventForm</name>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>وجبات</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>نقل</translation>
    </message>
    <message>
        <source>Workshop</source>
        <translation>ورشة عمل</translation>
    </message>
    <message>
        <source>Ceremony</source>
        <translation>حفل</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>تعديل الفعالية</translation>
    </message>
    <message>
        <source>Add New Event</source>
        <translation>إضافة فعالية جديدة</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>button</comment>
        <extracomment>The dialog&apos;s button that keeps the changes, or that adds the new item.</extracomment>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>button</comment>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Day %1 (%2)</source>
        <extracomment>A congress day among the choices: &quot;Day 1 (27 Aug)&quot;.</extracomment>
        <translation>اليوم %1 (%2)</translation>
    </message>
    <message>
        <source>Please fill all required fields</source>
        <translation>يرجى ملء جميع الحقول المطلوبة</translation>
    </message>
    <message>
        <source>Event: %1</source>
        <extracomment>What the outbox names an event waiting to be added: &quot;Event: Opening Ceremony&quot;.</extracomment>
        <translation>فعالية: %1</translation>
    </message>
    <message>
        <source>Failed to add event</source>
        <translation>تعذّرت إضافة الفعالية</translation>
    </message>
    <message>
        <source>Event added successfully</source>
        <translation>تمت إضافة الفعالية بنجاح</translation>
    </message>
    <message>
        <source>Edit event: %1</source>
        <translation>تعديل الفعالية: %1</translation>
    </message>
    <message>
        <source>Failed to save event</source>
        <translation>تعذّر حفظ الفعالية</translation>
    </message>
    <message>
        <source>This event is no longer in the schedule; nothing was saved.</source>
        <translation>لم تعد هذه الفعالية في البرنامج؛ لم يُحفظ أي شيء.</translation>
    </message>
    <message>
        <source>Someone else changed this event meanwhile; nothing was saved. The schedule now shows their version: press Save again to replace it.</source>
        <translation>عدّل شخص آخر هذه الفعالية في الأثناء؛ لم يُحفظ أي شيء. يعرض البرنامج الآن نسخته: اضغط على «حفظ» مرة أخرى لاستبدالها.</translation>
    </message>
    <message>
        <source>Event saved</source>
        <translation>تم حفظ الفعالية</translation>
    </message>
</context>
<context>
    <name>AddGuideItemForm</name>
    <message>
        <source>Edit Guide Item</source>
        <translation>تعديل عنصر الدليل</translation>
    </message>
    <message>
        <source>Add New Guide Item</source>
        <translation>إضافة عنصر جديد إلى الدليل</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>button</comment>
        <extracomment>The dialog&apos;s button that keeps the changes, or that adds the new item.</extracomment>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>button</comment>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Please fill all fields</source>
        <translation>يرجى ملء جميع الحقول</translation>
    </message>
    <message>
        <source>Guide item: %1</source>
        <translation>عنصر الدليل: %1</translation>
    </message>
    <message>
        <source>Failed to add item</source>
        <translation>تعذّرت إضافة العنصر</translation>
    </message>
    <message>
        <source>Item added successfully</source>
        <translation>تمت إضافة العنصر بنجاح</translation>
    </message>
    <message>
        <source>Failed to save item</source>
        <translation>تعذّر حفظ العنصر</translation>
    </message>
    <message>
        <source>Item saved successfully</source>
        <translation>تم حفظ العنصر بنجاح</translation>
    </message>
    <message>
        <source>This item is no longer in the guide; nothing was saved.</source>
        <translation>لم يعد هذا العنصر في الدليل؛ لم يُحفظ أي شيء.</translation>
    </message>
    <message>
        <source>Edit guide item: %1</source>
        <translation>تعديل عنصر الدليل: %1</translation>
    </message>
    <message>
        <source>Someone else changed this item meanwhile; nothing was saved. Press Save again to replace their version.</source>
        <translation>عدّل شخص آخر هذا العنصر في الأثناء، ولم يُحفظ شيء. اضغط «حفظ» مرة أخرى لاستبدال نسخته.</translation>
    </message>
</context>
<context>
    <name>AddNotificationDialog</name>
    <message>
        <source>Add Notification</source>
        <translation>إضافة إشعار</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>button: adds the notification</comment>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>button</comment>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Title</source>
        <comment>a notification&apos;s title</comment>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Message</source>
        <comment>a notification&apos;s text</comment>
        <translation>الرسالة</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>a notification&apos;s kind</comment>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Send at a later time</source>
        <translation>الإرسال في وقت لاحق</translation>
    </message>
    <message>
        <source>Send on</source>
        <comment>the congress day a notification is sent</comment>
        <translation>يوم الإرسال</translation>
    </message>
    <message>
        <source>Send at</source>
        <comment>the time a notification is sent</comment>
        <translation>الساعة</translation>
    </message>
    <message>
        <source>Congress time (Tunis). Devices show it from that moment.</source>
        <translation>بتوقيت المؤتمر (تونس). تعرضه الأجهزة ابتداءً من تلك اللحظة.</translation>
    </message>
</context>
<context>
    <name>AddNotificationForm</name>
    <message>
        <source>System</source>
        <extracomment>A notification&apos;s type</extracomment>
        <translation>النظام</translation>
    </message>
    <message>
        <source>Reminder</source>
        <extracomment>A notification&apos;s type</extracomment>
        <translation>تذكير</translation>
    </message>
    <message>
        <source>Event</source>
        <extracomment>A notification&apos;s type</extracomment>
        <translation>فعالية</translation>
    </message>
    <message>
        <source>Day %1 (%2)</source>
        <comment>a congress day and its date</comment>
        <translation>اليوم %1 (%2)</translation>
    </message>
    <message>
        <source>Enter the time to send it as HH:MM, e.g. 13:50.</source>
        <translation>أدخل ساعة الإرسال بصيغة HH:MM، مثلًا 13:50.</translation>
    </message>
    <message>
        <source>That moment has passed. Choose a later time, or turn off Send at to send it now.</source>
        <translation>لقد مضى هذا الوقت. اختر وقتًا لاحقًا، أو أوقف الإرسال المؤجَّل للإرسال الآن.</translation>
    </message>
    <message>
        <source>Notification: %1</source>
        <comment>an unsent notification in the list of waiting items</comment>
        <translation>إشعار: %1</translation>
    </message>
</context>
<context>
    <name>AppDialog</name>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>AppTopBar</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>AuthService</name>
    <message>
        <source>Failed to fetch users: </source>
        <translation>تعذّر جلب المستخدمين: </translation>
    </message>
    <message>
        <source>An error occurred: </source>
        <translation>حدث خطأ: </translation>
    </message>
</context>
<context>
    <name>BottomNavBar</name>
    <message>
        <source>Navigation</source>
        <translation>التنقل</translation>
    </message>
</context>
<context>
    <name>ComplaintDialog</name>
    <message>
        <source>Submit Complaint</source>
        <translation>تقديم شكوى</translation>
    </message>
    <message>
        <source>Submit</source>
        <comment>button</comment>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>button</comment>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Complaint Title</source>
        <translation>عنوان الشكوى</translation>
    </message>
    <message>
        <source>Select Type</source>
        <translation>اختر النوع</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>a complaint&apos;s kind</comment>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Describe your complaint in detail...</source>
        <translation>صِف شكواك بالتفصيل…</translation>
    </message>
</context>
<context>
    <name>ComplaintForm</name>
    <message>
        <source>Technical Issue</source>
        <translation>مشكلة تقنية</translation>
    </message>
    <message>
        <source>App Bug</source>
        <translation>خلل في التطبيق</translation>
    </message>
    <message>
        <source>Content Issue</source>
        <translation>مشكلة في المحتوى</translation>
    </message>
    <message>
        <source>User Experience</source>
        <translation>تجربة الاستخدام</translation>
    </message>
    <message>
        <source>Accommodation Issue</source>
        <translation>مشكلة في الإقامة</translation>
    </message>
    <message>
        <source>Other</source>
        <extracomment>A complaint&apos;s type</extracomment>
        <translation>أخرى</translation>
    </message>
    <message>
        <source>Please fill in all fields</source>
        <translation>يُرجى ملء جميع الحقول</translation>
    </message>
    <message>
        <source>Complaint: %1</source>
        <comment>an unsent complaint in the list of waiting items</comment>
        <translation>شكوى: %1</translation>
    </message>
    <message>
        <source>Complaint submitted successfully!</source>
        <translation>تم إرسال الشكوى بنجاح!</translation>
    </message>
    <message>
        <source>Failed to submit complaint</source>
        <translation>تعذّر إرسال الشكوى</translation>
    </message>
</context>
<context>
    <name>CongressTime</name>
    <message>
        <source>Day %1</source>
        <extracomment>A congress day as the programme names it: &quot;Day 2&quot;.</extracomment>
        <translation>اليوم %1</translation>
    </message>
    <message>
        <source>Day %1, %2</source>
        <extracomment>A congress day and a time as the programme names them: &quot;Day 2, 09:00 - 10:30&quot;.</extracomment>
        <translation>اليوم %1، %2</translation>
    </message>
</context>
<context>
    <name>ContactDetailLine</name>
    <message>
        <source>%1: %2</source>
        <comment>a contact&apos;s detail: what it is, then its value</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>ContactDetailsPage</name>
    <message>
        <source>Contact Details</source>
        <translation>تفاصيل جهة الاتصال</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>رقم الهاتف</translation>
    </message>
    <message>
        <source>Position</source>
        <comment>a contact&apos;s role in the committee</comment>
        <translation>المنصب</translation>
    </message>
    <message>
        <source>Call</source>
        <comment>button: phones the contact</comment>
        <translation>اتصال</translation>
    </message>
    <message>
        <source>Copy Number</source>
        <translation>نسخ الرقم</translation>
    </message>
</context>
<context>
    <name>ContactDetailsPageState</name>
    <message>
        <source>Phone number copied for messaging</source>
        <translation>تم نسخ رقم الهاتف لإرسال رسالة</translation>
    </message>
</context>
<context>
    <name>ContactPhoneLine</name>
    <message>
        <source>Call %1</source>
        <comment>%1 is a phone number</comment>
        <translation>الاتصال بالرقم %1</translation>
    </message>
</context>
<context>
    <name>ContactRow</name>
    <message>
        <source>Remove from favorites: %1</source>
        <translation>إزالة من المفضّلة: %1</translation>
    </message>
    <message>
        <source>Add to favorites: %1</source>
        <translation>إضافة إلى المفضّلة: %1</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>إزالة من المفضّلة</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>إضافة إلى المفضّلة</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <comment>%1 is a contact&apos;s name</comment>
        <translation>حذف %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>button: deletes the contact</comment>
        <translation>حذف</translation>
    </message>
</context>
<context>
    <name>ContactsDirectory</name>
    <message>
        <source>Chair</source>
        <translation>رئيسة اللجنة</translation>
    </message>
    <message>
        <source>Vice chair</source>
        <translation>نائب الرئيسة</translation>
    </message>
    <message>
        <source>General Secretary</source>
        <translation>الكاتبة العامة</translation>
    </message>
    <message>
        <source>Administrative Affairs Manager</source>
        <translation>مسؤول الشؤون الإدارية</translation>
    </message>
    <message>
        <source>Ceremonies Manager</source>
        <translation>مسؤولة المراسم</translation>
    </message>
    <message>
        <source>Technical Manager</source>
        <translation>المسؤول التقني</translation>
    </message>
    <message>
        <source>Social Activities Manager</source>
        <translation>مسؤولة الأنشطة الاجتماعية</translation>
    </message>
    <message>
        <source>Accomodation &amp; Venues Manager</source>
        <translation>مسؤول الإقامة والقاعات</translation>
    </message>
    <message>
        <source>Transportation &amp; AV Equipment Co-Manager</source>
        <translation>مسؤول مشارك عن النقل والتجهيزات السمعية البصرية</translation>
    </message>
    <message>
        <source>Treasury &amp; Budgeting Manager</source>
        <translation>مسؤولة الخزينة والميزانية</translation>
    </message>
    <message>
        <source>Sponsoring Team Head</source>
        <translation>رئيس فريق الرعاية</translation>
    </message>
    <message>
        <source>Webmaster</source>
        <translation>مسؤولة الموقع الإلكتروني</translation>
    </message>
    <message>
        <source>Mobile App Developer</source>
        <translation>مطوّر تطبيق الهاتف</translation>
    </message>
    <message>
        <source>Participation Manager</source>
        <translation>مسؤولة المشاركات</translation>
    </message>
    <message>
        <source>Ambassador Coordinator</source>
        <translation>منسّق السفراء</translation>
    </message>
    <message>
        <source>YP &amp; VIP Co-Manager</source>
        <translation>مسؤول مشارك عن الشباب المهنيين وكبار الضيوف</translation>
    </message>
    <message>
        <source>Media Off Manager</source>
        <translation>مسؤولة الإعلام</translation>
    </message>
    <message>
        <source>Graphic Designer</source>
        <translation>مصمّم غرافيك</translation>
    </message>
    <message>
        <source>Videographer</source>
        <translation>مصوّرة فيديو</translation>
    </message>
    <message>
        <source>AV Manager</source>
        <translation>مسؤول السمعي البصري</translation>
    </message>
    <message>
        <source>Police</source>
        <translation>الشرطة</translation>
    </message>
    <message>
        <source>National Guard </source>
        <translation>الحرس الوطني</translation>
    </message>
    <message>
        <source>Firefighters </source>
        <translation>الحماية المدنية</translation>
    </message>
    <message>
        <source>Medical Emergency</source>
        <translation>الإسعاف الطبي</translation>
    </message>
    <message>
        <source>Cannot make call. Please check phone permissions.</source>
        <translation>تعذّر إجراء المكالمة. يُرجى التحقق من أذونات الهاتف.</translation>
    </message>
</context>
<context>
    <name>ContactsScreen</name>
    <message>
        <source>Contacts</source>
        <translation>جهات الاتصال</translation>
    </message>
    <message>
        <source>Contacts page</source>
        <translation>صفحة جهات الاتصال</translation>
    </message>
    <message>
        <source>Emergency Numbers</source>
        <translation>أرقام الطوارئ</translation>
    </message>
    <message>
        <source>Add contact</source>
        <translation>إضافة جهة اتصال</translation>
    </message>
    <message>
        <source>Search contacts...</source>
        <translation>البحث في جهات الاتصال…</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>مسح البحث</translation>
    </message>
    <message>
        <source>No contacts yet. Add one with the + button.</source>
        <translation>لا توجد جهات اتصال بعد. أضف واحدة بالزر +.</translation>
    </message>
    <message>
        <source>No contact matches your search</source>
        <translation>لا توجد جهة اتصال تطابق بحثك</translation>
    </message>
    <message>
        <source>Add New Contact</source>
        <translation>إضافة جهة اتصال جديدة</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>button: adds the contact</comment>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>button</comment>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>a contact&apos;s name</comment>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Role</source>
        <comment>a contact&apos;s role</comment>
        <translation>الصفة</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>رقم الهاتف</translation>
    </message>
</context>
<context>
    <name>ContactsScreenState</name>
    <message>
        <source>Favorites</source>
        <translation>المفضّلة</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>button</comment>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>button</comment>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Delete Contact</source>
        <translation>حذف جهة الاتصال</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this contact?</source>
        <translation>هل تريد حقًا حذف جهة الاتصال هذه؟</translation>
    </message>
</context>
<context>
    <name>CulinaryChallengeScreen</name>
    <message>
        <source>Culinary Challenge</source>
        <translation>تحدّي الطبخ</translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>النقاط: %1</translation>
    </message>
    <message>
        <source>Select the correct ingredients:</source>
        <translation>اختر المكوّنات الصحيحة:</translation>
    </message>
    <message>
        <source>Next Dish</source>
        <translation>الطبق التالي</translation>
    </message>
</context>
<context>
    <name>CulinaryChallengeScreenState</name>
    <message>
        <source>Couscous</source>
        <translation>الكسكسي</translation>
    </message>
    <message>
        <source>Traditional North African dish made from steamed semolina</source>
        <translation>طبق تقليدي من شمال إفريقيا يُحضَّر من السميد المطهو على البخار</translation>
    </message>
    <message>
        <source>Semolina</source>
        <translation>السميد</translation>
    </message>
    <message>
        <source>Vegetables</source>
        <translation>الخضر</translation>
    </message>
    <message>
        <source>Meat</source>
        <translation>اللحم</translation>
    </message>
    <message>
        <source>Spices</source>
        <translation>التوابل</translation>
    </message>
    <message>
        <source>Brik</source>
        <translation>البريك</translation>
    </message>
    <message>
        <source>Crispy pastry with egg and tuna filling</source>
        <translation>عجين مقرمش محشوّ بالبيض والتن</translation>
    </message>
    <message>
        <source>Warka dough</source>
        <translation>ورقة الملسوقة</translation>
    </message>
    <message>
        <source>Egg</source>
        <translation>البيض</translation>
    </message>
    <message>
        <source>Tuna</source>
        <translation>التن</translation>
    </message>
    <message>
        <source>Capers</source>
        <translation>الكبّار</translation>
    </message>
    <message>
        <source>Parsley</source>
        <translation>المعدنوس</translation>
    </message>
    <message>
        <source>Lablabi</source>
        <translation>اللبلابي</translation>
    </message>
    <message>
        <source>Chickpea soup with bread and spices</source>
        <translation>حساء الحمّص بالخبز والتوابل</translation>
    </message>
    <message>
        <source>Chickpeas</source>
        <translation>الحمّص</translation>
    </message>
    <message>
        <source>Garlic</source>
        <translation>الثوم</translation>
    </message>
    <message>
        <source>Cumin</source>
        <translation>الكمّون</translation>
    </message>
    <message>
        <source>Bread</source>
        <translation>الخبز</translation>
    </message>
    <message>
        <source>Olive oil</source>
        <translation>زيت الزيتون</translation>
    </message>
    <message>
        <source>Chicken</source>
        <translation>الدجاج</translation>
    </message>
    <message>
        <source>Rice</source>
        <translation>الأرز</translation>
    </message>
    <message>
        <source>Pasta</source>
        <translation>المعكرونة</translation>
    </message>
    <message>
        <source>Cheese</source>
        <translation>الجبن</translation>
    </message>
    <message>
        <source>Tomato Sauce</source>
        <translation>صلصة الطماطم</translation>
    </message>
    <message>
        <source>Completed</source>
        <extracomment>The check button of a dish that has paid its points.</extracomment>
        <translation>مكتمل</translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation>تحقّق من الإجابة</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <extracomment>%1: the picked ingredients, separated by commas.</extracomment>
        <translation>المختار: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>، </translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>إجابة صحيحة!</translation>
    </message>
    <message>
        <source>Try Again!</source>
        <translation>حاول مرة أخرى!</translation>
    </message>
    <message>
        <source>Correct ingredients: %1</source>
        <translation>المكوّنات الصحيحة: %1</translation>
    </message>
    <message>
        <source>Correct again — no new points for this dish.</source>
        <translation>إجابة صحيحة مجددًا — لا نقاط جديدة لهذا الطبق.</translation>
    </message>
    <message>
        <source>You earned 10 points!</source>
        <translation>ربحت 10 نقاط!</translation>
    </message>
    <message>
        <source>You have already completed this level.</source>
        <translation>لقد أكملت هذا المستوى من قبل.</translation>
    </message>
    <message>
        <source>Try again for practice.</source>
        <translation>حاول مجددًا للتمرّن.</translation>
    </message>
</context>
<context>
    <name>DestinationDetailPage</name>
    <message>
        <source>Opening Hours</source>
        <translation>أوقات الزيارة</translation>
    </message>
    <message>
        <source>Entrance Fee</source>
        <translation>رسوم الدخول</translation>
    </message>
    <message>
        <source>Category</source>
        <comment>a destination&apos;s kind</comment>
        <translation>الفئة</translation>
    </message>
    <message>
        <source>About</source>
        <comment>heading: the destination&apos;s description</comment>
        <translation>نبذة</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>أبرز المعالم</translation>
    </message>
    <message>
        <source>Travel Tips</source>
        <translation>نصائح للزائر</translation>
    </message>
    <message>
        <source>Location</source>
        <comment>heading: where the destination is</comment>
        <translation>الموقع</translation>
    </message>
    <message>
        <source>Contact &amp; Information</source>
        <translation>الاتصال والمعلومات</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>الموقع الإلكتروني</translation>
    </message>
    <message>
        <source>Get Directions</source>
        <translation>الاتجاهات</translation>
    </message>
    <message>
        <source>Open in Maps</source>
        <translation>فتح في الخرائط</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>button: the previous screen</comment>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Share</source>
        <comment>button</comment>
        <translation>مشاركة</translation>
    </message>
</context>
<context>
    <name>DestinationDetailPageState</name>
    <message>
        <source>Check out %1 in %2, Tunisia!</source>
        <extracomment>The text shared about a destination: %1 its name, %2 its town</extracomment>
        <translation>اكتشف %1 في %2، تونس!</translation>
    </message>
    <message>
        <source>Copied to the clipboard, ready to share</source>
        <translation>تم النسخ إلى الحافظة وهو جاهز للمشاركة</translation>
    </message>
</context>
<context>
    <name>DestinationMap</name>
    <message>
        <source>Map of %1</source>
        <translation>خريطة %1</translation>
    </message>
    <message numerus="yes">
        <source>Zoom %1, turned %n degree(s).</source>
        <translation>
            <numerusform>التكبير %1، مُدارة بـ %n درجة.</numerusform>
            <numerusform>التكبير %1، مُدارة بدرجة واحدة.</numerusform>
            <numerusform>التكبير %1، مُدارة بدرجتين.</numerusform>
            <numerusform>التكبير %1، مُدارة بـ %n درجات.</numerusform>
            <numerusform>التكبير %1، مُدارة بـ %n درجة.</numerusform>
            <numerusform>التكبير %1، مُدارة بـ %n درجة.</numerusform>
        </translation>
    </message>
    <message>
        <source>Zoom %1.</source>
        <translation>التكبير %1.</translation>
    </message>
    <message>
        <source>Arrow keys pan, plus and minus zoom, brackets turn, zero resets.</source>
        <translation>مفاتيح الأسهم تحرّك الخريطة، وزائد وناقص للتكبير والتصغير، والأقواس المعقوفة لتدويرها، والصفر لإعادة ضبطها.</translation>
    </message>
    <message>
        <source>The map cannot be shown: %1</source>
        <translation>تعذّر عرض الخريطة: %1</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Turn the map left</source>
        <translation>تدوير الخريطة إلى اليسار</translation>
    </message>
    <message>
        <source>Turn the map right</source>
        <translation>تدوير الخريطة إلى اليمين</translation>
    </message>
    <message>
        <source>Reset the map</source>
        <translation>إعادة ضبط الخريطة</translation>
    </message>
</context>
<context>
    <name>Destinations</name>
    <message>
        <source>Sights</source>
        <translation>المعالم</translation>
    </message>
    <message>
        <source>Museums</source>
        <translation>المتاحف</translation>
    </message>
    <message>
        <source>Amphitheatre of El Jem</source>
        <translation>مسرح الجم الأثري</translation>
    </message>
    <message>
        <source>El Jem</source>
        <translation>الجم</translation>
    </message>
    <message>
        <source>Rue de l&apos;Amphithéâtre, El Jem 5160, Tunisia</source>
        <translation>نهج المسرح الأثري، الجم 5160، تونس</translation>
    </message>
    <message>
        <source>8:00 AM - 7:00 PM (Summer), 8:00 AM - 5:30 PM (Winter)</source>
        <translation>8:00 - 19:00 (صيفًا)، 8:00 - 17:30 (شتاءً)</translation>
    </message>
    <message>
        <source>12 TND (includes access to the museum)</source>
        <translation>12 دينارًا (يشمل دخول المتحف)</translation>
    </message>
    <message>
        <source>Built around 238 AD in the Roman town of Thysdrus, the amphitheatre of El Jem could seat some 35,000 spectators. It is one of the best-preserved Roman amphitheatres anywhere, with its three tiers of arcades and the passages beneath the arena still standing.</source>
        <translation>شُيّد مسرح الجم نحو سنة 238 للميلاد في مدينة تيسدروس الرومانية، وكان يتّسع لنحو 35000 متفرّج. وهو من أفضل المسارح الرومانية حفظًا في العالم، إذ لا تزال طبقاته الثلاث من الأقواس والممرّات تحت الحلبة قائمة.</translation>
    </message>
    <message>
        <source>UNESCO World Heritage Site</source>
        <translation>موقع مدرج في قائمة التراث العالمي لليونسكو</translation>
    </message>
    <message>
        <source>One of the largest Roman amphitheaters</source>
        <translation>من أكبر المسارح الرومانية</translation>
    </message>
    <message>
        <source>Well-preserved underground passages</source>
        <translation>ممرّات تحت الأرض محفوظة جيدًا</translation>
    </message>
    <message>
        <source>Panoramic views from the top tiers</source>
        <translation>إطلالة بانورامية من المدرّجات العليا</translation>
    </message>
    <message>
        <source>On-site archaeological museum</source>
        <translation>متحف أثري في الموقع</translation>
    </message>
    <message>
        <source>Visit early morning or late afternoon to avoid the heat</source>
        <translation>زُر الموقع في الصباح الباكر أو آخر النهار تجنّبًا للحرّ</translation>
    </message>
    <message>
        <source>Wear comfortable shoes for climbing the steps</source>
        <translation>ارتدِ حذاءً مريحًا لصعود الدرجات</translation>
    </message>
    <message>
        <source>Allow 1-2 hours for a complete visit</source>
        <translation>خصّص ساعة إلى ساعتين لزيارة كاملة</translation>
    </message>
    <message>
        <source>Don&apos;t miss the underground passages</source>
        <translation>لا تفوّت الممرّات تحت الأرض</translation>
    </message>
    <message>
        <source>The museum is included in the ticket price</source>
        <translation>دخول المتحف مشمول في ثمن التذكرة</translation>
    </message>
    <message>
        <source>Bardo Museum</source>
        <translation>متحف باردو</translation>
    </message>
    <message>
        <source>Tunis</source>
        <translation>تونس</translation>
    </message>
    <message>
        <source>P7, Tunis 2000, Tunisia</source>
        <translation>الطريق P7، تونس 2000، تونس</translation>
    </message>
    <message>
        <source>9:00 AM - 5:00 PM</source>
        <translation>9:00 - 17:00</translation>
    </message>
    <message>
        <source>12 TND</source>
        <translation>12 دينارًا</translation>
    </message>
    <message>
        <source>Housed in a nineteenth-century palace of the beys, the Bardo National Museum holds one of the largest collections of Roman mosaics in the world. Its halls follow Tunisia from Punic and Roman times to the Islamic period, from the mosaic of Virgil to the finds of the Mahdia shipwreck.</source>
        <translation>يقع متحف باردو الوطني في قصر من قصور البايات يعود إلى القرن التاسع عشر، ويضمّ إحدى أكبر مجموعات الفسيفساء الرومانية في العالم. وتروي قاعاته تاريخ تونس من العهدين البونيقي والروماني إلى العهد الإسلامي، من فسيفساء فيرجيل إلى لُقى حطام سفينة المهدية.</translation>
    </message>
    <message>
        <source>Roman Mosaics</source>
        <translation>الفسيفساء الرومانية</translation>
    </message>
    <message>
        <source>Virgil Mosaic</source>
        <translation>فسيفساء فيرجيل</translation>
    </message>
    <message>
        <source>Mahdia Shipwreck Finds</source>
        <translation>لُقى حطام سفينة المهدية</translation>
    </message>
    <message>
        <source>Palace of the Beys</source>
        <translation>قصر البايات</translation>
    </message>
    <message>
        <source>Plan at least two hours for the main galleries</source>
        <translation>خصّص ساعتين على الأقل للقاعات الرئيسية</translation>
    </message>
    <message>
        <source>Bring your passport for the security check</source>
        <translation>احمل جواز سفرك للتفتيش الأمني</translation>
    </message>
    <message>
        <source>Photos without flash are usually allowed</source>
        <translation>يُسمح عادةً بالتصوير دون فلاش</translation>
    </message>
    <message>
        <source>Visit on a weekday morning for quieter halls</source>
        <translation>زُر المتحف صباح يوم عمل لتجد القاعات أهدأ</translation>
    </message>
    <message>
        <source>Military Museum</source>
        <translation>المتحف العسكري</translation>
    </message>
    <message>
        <source>Avenue de la République, Tunis</source>
        <translation>شارع الجمهورية، تونس</translation>
    </message>
    <message>
        <source>9:00 AM - 4:00 PM</source>
        <translation>9:00 - 16:00</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>مجاني</translation>
    </message>
    <message>
        <source>The Military Museum traces the military history of Tunisia from antiquity to independence. Weapons, uniforms, maps and models recall the armies that crossed the country, from the Punic Wars to the twentieth century.</source>
        <translation>يروي المتحف العسكري التاريخ العسكري لتونس من العصور القديمة إلى الاستقلال. وتستحضر الأسلحة والأزياء والخرائط والمجسّمات الجيوش التي عبرت البلاد، من الحروب البونيقية إلى القرن العشرين.</translation>
    </message>
    <message>
        <source>Historic Weapons</source>
        <translation>أسلحة تاريخية</translation>
    </message>
    <message>
        <source>Uniforms and Medals</source>
        <translation>أزياء عسكرية وأوسمة</translation>
    </message>
    <message>
        <source>Battle Models</source>
        <translation>مجسّمات المعارك</translation>
    </message>
    <message>
        <source>Independence Gallery</source>
        <translation>جناح الاستقلال</translation>
    </message>
    <message>
        <source>Check the opening days before you go</source>
        <translation>تحقّق من أيام الفتح قبل الذهاب</translation>
    </message>
    <message>
        <source>Captions are mostly in Arabic and French</source>
        <translation>أغلب الشروح باللغتين العربية والفرنسية</translation>
    </message>
    <message>
        <source>Photography may be restricted in some rooms</source>
        <translation>قد يُمنع التصوير في بعض القاعات</translation>
    </message>
    <message>
        <source>Allow about an hour for the visit</source>
        <translation>خصّص نحو ساعة للزيارة</translation>
    </message>
    <message>
        <source>Archeologic site of Carthage</source>
        <translation>موقع قرطاج الأثري</translation>
    </message>
    <message>
        <source>Carthage</source>
        <translation>قرطاج</translation>
    </message>
    <message>
        <source>Carthage, Tunisia</source>
        <translation>قرطاج، تونس</translation>
    </message>
    <message>
        <source>8:30 AM - 6:00 PM</source>
        <translation>8:30 - 18:00</translation>
    </message>
    <message>
        <source>15 TND</source>
        <translation>15 دينارًا</translation>
    </message>
    <message>
        <source>Founded by Phoenicians from Tyre in the ninth century BC, Carthage ruled a trading empire until Rome destroyed it in 146 BC and rebuilt it as a Roman capital. Its ruins, spread between the villas of a quiet suburb and the sea, are a UNESCO World Heritage Site.</source>
        <translation>أسّس الفينيقيون القادمون من صور قرطاج في القرن التاسع قبل الميلاد، فحكمت إمبراطورية تجارية إلى أن دمّرتها روما سنة 146 قبل الميلاد ثم أعادت بناءها عاصمةً رومانية. وأطلالها المنتشرة بين فيلات ضاحية هادئة والبحر مدرجة في قائمة التراث العالمي لليونسكو.</translation>
    </message>
    <message>
        <source>Antonine Baths</source>
        <translation>حمّامات أنطونيوس</translation>
    </message>
    <message>
        <source>Punic Ports</source>
        <translation>الموانئ البونيقية</translation>
    </message>
    <message>
        <source>Byrsa Hill</source>
        <translation>هضبة بيرصا</translation>
    </message>
    <message>
        <source>Roman Villas</source>
        <translation>الفيلات الرومانية</translation>
    </message>
    <message>
        <source>Tophet of Salammbô</source>
        <translation>توفيت صلامبو</translation>
    </message>
    <message>
        <source>One ticket covers several sites: keep it with you</source>
        <translation>تذكرة واحدة تتيح دخول عدة مواقع: احتفظ بها</translation>
    </message>
    <message>
        <source>Take the TGM train between the Carthage stations</source>
        <translation>استقلّ قطار TGM بين محطات قرطاج</translation>
    </message>
    <message>
        <source>Bring water and a hat: there is little shade</source>
        <translation>احمل الماء وقبّعة: الظلّ قليل</translation>
    </message>
    <message>
        <source>Start at the Antonine Baths by the sea</source>
        <translation>ابدأ بحمّامات أنطونيوس على شاطئ البحر</translation>
    </message>
    <message>
        <source>Sidi Bou Said</source>
        <translation>سيدي بوسعيد</translation>
    </message>
    <message>
        <source>Sidi Bou Said, Tunisia</source>
        <translation>سيدي بوسعيد، تونس</translation>
    </message>
    <message>
        <source>Always open</source>
        <translation>مفتوح دائمًا</translation>
    </message>
    <message>
        <source>On a cliff above the Gulf of Tunis, Sidi Bou Said is known for its white houses with blue doors and window grilles. Its steep cobbled lanes, cafés and galleries have drawn painters and writers for more than a century.</source>
        <translation>تشتهر سيدي بوسعيد، المطلّة من أعلى جرف على خليج تونس، ببيوتها البيضاء ذات الأبواب والمشربيات الزرقاء. وقد استهوت أزقّتها المرصوفة المنحدرة ومقاهيها وأروقتها الفنية الرسّامين والكتّاب منذ أكثر من قرن.</translation>
    </message>
    <message>
        <source>Blue and White Houses</source>
        <translation>البيوت البيضاء والزرقاء</translation>
    </message>
    <message>
        <source>Café des Délices</source>
        <translation>مقهى دي ديليس</translation>
    </message>
    <message>
        <source>Sea Views</source>
        <translation>إطلالات على البحر</translation>
    </message>
    <message>
        <source>Art Galleries</source>
        <translation>أروقة فنية</translation>
    </message>
    <message>
        <source>Ennejma Ezzahra Palace</source>
        <translation>قصر النجمة الزهراء</translation>
    </message>
    <message>
        <source>Visit during sunset for best photos</source>
        <translation>زُرها عند الغروب لأجمل الصور</translation>
    </message>
    <message>
        <source>Try a bambalouni doughnut from a street stall</source>
        <translation>تذوّق البمبالوني من أحد الأكشاك</translation>
    </message>
    <message>
        <source>Wear shoes that grip on the cobbles</source>
        <translation>ارتدِ حذاءً لا ينزلق على الحجارة المرصوفة</translation>
    </message>
    <message>
        <source>Come early to avoid the crowds</source>
        <translation>تعال باكرًا لتتجنّب الزحام</translation>
    </message>
    <message>
        <source>Djerba</source>
        <translation>جربة</translation>
    </message>
    <message>
        <source>South</source>
        <translation>الجنوب</translation>
    </message>
    <message>
        <source>Djerba Island, Tunisia</source>
        <translation>جزيرة جربة، تونس</translation>
    </message>
    <message>
        <source>Djerba, the largest island of North Africa, is joined to the mainland by an ancient causeway and by ferries. It is known for its sandy beaches, the souks of Houmt Souk, the El Ghriba synagogue and the street art of Erriadh.</source>
        <translation>جربة أكبر جزر شمال إفريقيا، ويربطها باليابسة طريق روماني قديم وعبّارات. وتشتهر بشواطئها الرملية وأسواق حومة السوق وكنيس الغريبة وفنّ الشارع في الرياض.</translation>
    </message>
    <message>
        <source>Sandy Beaches</source>
        <translation>شواطئ رملية</translation>
    </message>
    <message>
        <source>Houmt Souk</source>
        <translation>حومة السوق</translation>
    </message>
    <message>
        <source>El Ghriba Synagogue</source>
        <translation>كنيس الغريبة</translation>
    </message>
    <message>
        <source>Street Art of Erriadh</source>
        <translation>فنّ الشارع في الرياض</translation>
    </message>
    <message>
        <source>Guellala Pottery</source>
        <translation>فخّار قلالة</translation>
    </message>
    <message>
        <source>Rent a bike or a scooter to explore the island</source>
        <translation>استأجر درّاجة أو درّاجة نارية لاستكشاف الجزيرة</translation>
    </message>
    <message>
        <source>Bargain gently in the souks</source>
        <translation>ساوم بلطف في الأسواق</translation>
    </message>
    <message>
        <source>Dress modestly when visiting El Ghriba</source>
        <translation>البس لباسًا محتشمًا عند زيارة الغريبة</translation>
    </message>
    <message>
        <source>Try grilled fish in the harbour restaurants</source>
        <translation>تذوّق السمك المشوي في مطاعم الميناء</translation>
    </message>
    <message>
        <source>Dougga</source>
        <translation>دقّة</translation>
    </message>
    <message>
        <source>North West</source>
        <translation>الشمال الغربي</translation>
    </message>
    <message>
        <source>Dougga, Tunisia</source>
        <translation>دقّة، تونس</translation>
    </message>
    <message>
        <source>8:00 AM - 6:00 PM</source>
        <translation>8:00 - 18:00</translation>
    </message>
    <message>
        <source>10 TND</source>
        <translation>10 دنانير</translation>
    </message>
    <message>
        <source>Dougga, the ancient Thugga, is the best-preserved Roman town of North Africa. On a hillside above a fertile plain stand its Capitol, theatre, temples, baths and houses, with a rare Libyco-Punic mausoleum below them.</source>
        <translation>دقّة، تُوقّة القديمة، أفضل المدن الرومانية حفظًا في شمال إفريقيا. وعلى سفح تلّ يطلّ على سهل خصيب ينتصب الكابيتول والمسرح والمعابد والحمّامات والمنازل، وفي أسفلها ضريح ليبي بونيقي نادر.</translation>
    </message>
    <message>
        <source>Roman Capitol</source>
        <translation>الكابيتول الروماني</translation>
    </message>
    <message>
        <source>Ancient Theatre</source>
        <translation>المسرح الأثري</translation>
    </message>
    <message>
        <source>Libyco-Punic Mausoleum</source>
        <translation>الضريح الليبي البونيقي</translation>
    </message>
    <message>
        <source>Temple of Caelestis</source>
        <translation>معبد كايليستيس</translation>
    </message>
    <message>
        <source>Olive Groves</source>
        <translation>غابات الزيتون</translation>
    </message>
    <message>
        <source>Wear sturdy shoes on the uneven paving</source>
        <translation>ارتدِ حذاءً متينًا على البلاط غير المستوي</translation>
    </message>
    <message>
        <source>Visit in the morning, when it is cooler</source>
        <translation>زُر الموقع صباحًا حين يكون الجوّ أبرد</translation>
    </message>
    <message>
        <source>Bring water: there are few shops nearby</source>
        <translation>احمل الماء: المتاجر القريبة قليلة</translation>
    </message>
    <message>
        <source>Combine it with a stop in Testour</source>
        <translation>اجمع الزيارة بتوقّف في تستور</translation>
    </message>
    <message>
        <source>Tozeur</source>
        <translation>توزر</translation>
    </message>
    <message>
        <source>South West</source>
        <translation>الجنوب الغربي</translation>
    </message>
    <message>
        <source>Tozeur, Tunisia</source>
        <translation>توزر، تونس</translation>
    </message>
    <message>
        <source>Tozeur is an oasis town on the edge of the Chott el Djerid, a vast salt lake. Its old quarter of Ouled El Hadef is built of patterned yellow brick, and its palm groves hold hundreds of thousands of date palms.</source>
        <translation>توزر مدينة واحية على حافة شط الجريد، وهو بحيرة ملحية شاسعة. وقد بُني حيّها العتيق أولاد الهادف بالآجرّ الأصفر المزخرف، وتضمّ واحاتها مئات الآلاف من نخيل التمر.</translation>
    </message>
    <message>
        <source>Palm Groves</source>
        <translation>واحات النخيل</translation>
    </message>
    <message>
        <source>Ouled El Hadef</source>
        <translation>أولاد الهادف</translation>
    </message>
    <message>
        <source>Chott el Djerid</source>
        <translation>شط الجريد</translation>
    </message>
    <message>
        <source>Mountain Oases</source>
        <translation>الواحات الجبلية</translation>
    </message>
    <message>
        <source>Deglet Nour Dates</source>
        <translation>تمور دقلة النور</translation>
    </message>
    <message>
        <source>See the salt lake at sunrise</source>
        <translation>شاهد البحيرة الملحية عند الشروق</translation>
    </message>
    <message>
        <source>Take a carriage ride through the palm groves</source>
        <translation>قم بجولة في عربة بين واحات النخيل</translation>
    </message>
    <message>
        <source>Carry water and sun protection</source>
        <translation>احمل الماء وواقيًا من الشمس</translation>
    </message>
    <message>
        <source>Taste fresh dates at the market</source>
        <translation>تذوّق التمر الطازج في السوق</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>الترفيه</translation>
    </message>
    <message>
        <source>Night Clubs</source>
        <translation>الملاهي الليلية</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>عرض الكل</translation>
    </message>
</context>
<context>
    <name>EmergencyNumberButton</name>
    <message>
        <source>Call</source>
        <translation>اتصال</translation>
    </message>
</context>
<context>
    <name>EmergencyNumberContent</name>
    <message>
        <source>Call</source>
        <translation>اتصال</translation>
    </message>
</context>
<context>
    <name>EmergencyNumbersDialog</name>
    <message>
        <source>Emergency Numbers</source>
        <translation>أرقام الطوارئ</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>button</comment>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>ErrorView</name>
    <message>
        <source>Something Went Wrong</source>
        <translation>حدث خطأ ما</translation>
    </message>
    <message>
        <source>Please check your connection and try again.</source>
        <translation>يرجى التحقق من اتصالك والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>إعادة المحاولة</translation>
    </message>
</context>
<context>
    <name>EventPage</name>
    <message>
        <source>Event</source>
        <translation>الفعالية</translation>
    </message>
    <message>
        <source>Add to calendar</source>
        <translation>إضافة إلى التقويم</translation>
    </message>
    <message>
        <source>At the same time</source>
        <translation>في الوقت نفسه</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>فتح %1</translation>
    </message>
</context>
<context>
    <name>EventPageState</name>
    <message>
        <source>This event is no longer in the programme.</source>
        <translation>لم تعد هذه الفعالية في البرنامج.</translation>
    </message>
    <message>
        <source>This event has no time a calendar can take.</source>
        <translation>ليس لهذه الفعالية توقيت يمكن للتقويم اعتماده.</translation>
    </message>
    <message>
        <source>This event cannot be rated.</source>
        <translation>لا يمكن تقييم هذه الفعالية.</translation>
    </message>
    <message>
        <source>Sign in to rate this session.</source>
        <translation>سجّل الدخول لتقييم هذه الجلسة.</translation>
    </message>
    <message>
        <source>You can rate this session once it has started.</source>
        <translation>يمكنك تقييم هذه الجلسة بعد بدئها.</translation>
    </message>
    <message>
        <source>Choose from 1 to 5 stars.</source>
        <translation>اختر من 1 إلى 5 نجوم.</translation>
    </message>
    <message>
        <source>A comment can hold at most %1 characters.</source>
        <translation>لا يمكن أن يتجاوز التعليق %1 حرفًا.</translation>
    </message>
    <message numerus="yes">
        <source>Rating: %n star(s)</source>
        <extracomment>What the outbox names a rating waiting to be sent: &quot;Rating: 4 stars&quot;.</extracomment>
        <translation>
            <numerusform>التقييم: %n نجمة</numerusform>
            <numerusform>التقييم: نجمة واحدة</numerusform>
            <numerusform>التقييم: نجمتان</numerusform>
            <numerusform>التقييم: %n نجوم</numerusform>
            <numerusform>التقييم: %n نجمة</numerusform>
            <numerusform>التقييم: %n نجمة</numerusform>
        </translation>
    </message>
    <message>
        <source>Thank you! Your rating was saved.</source>
        <translation>شكرًا لك! تم حفظ تقييمك.</translation>
    </message>
    <message>
        <source>Your rating could not be saved. Please try again.</source>
        <translation>تعذّر حفظ تقييمك. يرجى المحاولة مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>ExportFile</name>
    <message>
        <source> and </source>
        <comment>between the last two of a list of folders</comment>
        <translation> و</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the file: it has no name</source>
        <translation>تعذّر حفظ الملف: ليس له اسم</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1: this device offers no folder for it</source>
        <translation>تعذّر حفظ %1: لا يوفّر هذا الجهاز مجلدًا له</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1: %2 cannot be written</source>
        <translation>تعذّر حفظ %1: لا يمكن الكتابة في %2</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>تم الحفظ في %1</translation>
    </message>
    <message>
        <source> (%1 cannot be written)</source>
        <translation> (لا يمكن الكتابة في %1)</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>The action on the message that a file was saved: opens the file.</extracomment>
        <translation>فتح</translation>
    </message>
    <message>
        <source>No app on this device could open %1</source>
        <translation>لم يتمكّن أي تطبيق على هذا الجهاز من فتح %1</translation>
    </message>
</context>
<context>
    <name>FadingCircleSpinner</name>
    <message>
        <source>Loading</source>
        <translation>جارٍ التحميل</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>Send Feedback</source>
        <translation>إرسال ملاحظات</translation>
    </message>
    <message>
        <source>Submit</source>
        <comment>button</comment>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>button</comment>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Enter your feedback here...</source>
        <translation>اكتب ملاحظاتك هنا…</translation>
    </message>
</context>
<context>
    <name>FeedbackForm</name>
    <message>
        <source>Please enter your feedback</source>
        <translation>يُرجى كتابة ملاحظاتك</translation>
    </message>
    <message>
        <source>Feedback: %1</source>
        <comment>unsent feedback in the list of waiting items</comment>
        <translation>ملاحظة: %1</translation>
    </message>
    <message>
        <source>Thank you for your feedback!</source>
        <translation>شكرًا على ملاحظاتك!</translation>
    </message>
    <message>
        <source>Failed to submit feedback</source>
        <translation>تعذّر إرسال الملاحظات</translation>
    </message>
</context>
<context>
    <name>FormDialog</name>
    <message>
        <source>Add</source>
        <comment>button</comment>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>button</comment>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>GameScreen</name>
    <message>
        <source>VORQ &amp; TALVOR Challenge</source>
        <translation>تحدّي VORQ و TALVOR</translation>
    </message>
    <message>
        <source>Test your knowledge about VORQ and the TALVOR 2025 Congress!</source>
        <translation>اختبر معلوماتك عن VORQ ومؤتمر TALVOR 2025!</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>ابدأ اللعبة</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation>إجابة صحيحة</translation>
    </message>
    <message>
        <source>Wrong answer</source>
        <translation>إجابة خاطئة</translation>
    </message>
    <message>
        <source>Next Question</source>
        <translation>السؤال التالي</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>تهانينا!</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>العب مجددًا</translation>
    </message>
</context>
<context>
    <name>GameScreenState</name>
    <message>
        <source>What does VORQ, the organiser of TALVOR 2025, stand for?</source>
        <translation>ما معنى VORQ، الجهة المنظِّمة لمؤتمر TALVOR 2025؟</translation>
    </message>
    <message>
        <source>Voluntary Organisation for Research and Quality</source>
        <translation>المنظمة التطوعية للبحث والجودة (⁨Voluntary Organisation for Research and Quality⁩)</translation>
    </message>
    <message>
        <source>Virtual Office of Regional Quests</source>
        <translation>المكتب الافتراضي للمهامّ الجهوية</translation>
    </message>
    <message>
        <source>Visitors&apos; Organisation for Resorts and Quays</source>
        <translation>منظمة الزوّار للمنتجعات والأرصفة</translation>
    </message>
    <message>
        <source>Vision, Outreach, Reform and Quotas</source>
        <translation>رؤية وانفتاح وإصلاح وحصص</translation>
    </message>
    <message>
        <source>From which world region does TALVOR 2025 draw its participants?</source>
        <translation>من أيّ منطقة في العالم يأتي المشاركون في TALVOR 2025؟</translation>
    </message>
    <message>
        <source>Scandinavia</source>
        <translation>الدول الإسكندنافية</translation>
    </message>
    <message>
        <source>Southeast Asia</source>
        <translation>جنوب شرق آسيا</translation>
    </message>
    <message>
        <source>The Mediterranean</source>
        <translation>حوض البحر الأبيض المتوسط</translation>
    </message>
    <message>
        <source>Central America</source>
        <translation>أمريكا الوسطى</translation>
    </message>
    <message>
        <source>TALVOR 2025 aims to foster professional growth and build connections through:</source>
        <translation>يهدف TALVOR 2025 إلى تعزيز التطوّر المهني وبناء العلاقات من خلال:</translation>
    </message>
    <message>
        <source>Online webinars only</source>
        <translation>ندوات عبر الإنترنت فقط</translation>
    </message>
    <message>
        <source>Technical workshops, keynote sessions, industrial tours, and cultural activities</source>
        <translation>ورشات تقنية ومحاضرات رئيسية وزيارات صناعية وأنشطة ثقافية</translation>
    </message>
    <message>
        <source>Networking lunches exclusively</source>
        <translation>غداءات للتعارف حصرًا</translation>
    </message>
    <message>
        <source>Poster sessions only</source>
        <translation>جلسات الملصقات العلمية فقط</translation>
    </message>
    <message>
        <source>In which city is TALVOR 2025 taking place?</source>
        <translation>في أيّ مدينة يُعقد TALVOR 2025؟</translation>
    </message>
    <message>
        <source>Sousse</source>
        <translation>سوسة</translation>
    </message>
    <message>
        <source>Monastir</source>
        <translation>المنستير</translation>
    </message>
    <message>
        <source>Gammarth, Tunis</source>
        <translation>قمرت، تونس</translation>
    </message>
    <message>
        <source>Sfax</source>
        <translation>صفاقس</translation>
    </message>
    <message>
        <source>TALVOR 2025 embraces the rich heritage of which country&apos;s folklore?</source>
        <translation>يحتفي TALVOR 2025 بالتراث الشعبي الغنيّ لأيّ بلد؟</translation>
    </message>
    <message>
        <source>Moroccan</source>
        <translation>المغرب</translation>
    </message>
    <message>
        <source>Egyptian</source>
        <translation>مصر</translation>
    </message>
    <message>
        <source>Tunisian</source>
        <translation>تونس</translation>
    </message>
    <message>
        <source>Algerian</source>
        <translation>الجزائر</translation>
    </message>
    <message>
        <source>The core dates for TALVOR 2025 are:</source>
        <translation>التواريخ الرئيسية لمؤتمر TALVOR 2025 هي:</translation>
    </message>
    <message>
        <source>August 20-22, 2025</source>
        <translation>20–22 أوت 2025</translation>
    </message>
    <message>
        <source>August 27-29, 2025</source>
        <translation>27–29 أوت 2025</translation>
    </message>
    <message>
        <source>September 1-3, 2025</source>
        <translation>1–3 سبتمبر 2025</translation>
    </message>
    <message>
        <source>July 15-17, 2025</source>
        <translation>15–17 جويلية 2025</translation>
    </message>
    <message>
        <source>You scored %1 out of %2</source>
        <translation>حصلت على %1 من %2</translation>
    </message>
    <message>
        <source>Incorrect!</source>
        <translation>إجابة خاطئة!</translation>
    </message>
    <message>
        <source>Correct! +10 points</source>
        <translation>إجابة صحيحة! +10 نقاط</translation>
    </message>
    <message>
        <source>Correct! (Practice)</source>
        <translation>إجابة صحيحة! (تمرين)</translation>
    </message>
</context>
<context>
    <name>GameTopBar</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>GuessWord</name>
    <message>
        <source>Guess the Tunisian Word</source>
        <translation>خمّن الكلمة التونسية</translation>
    </message>
    <message>
        <source>Uncover the secrets of the ancient land by guessing the hidden word.</source>
        <translation>اكشف أسرار هذه الأرض العريقة بتخمين الكلمة المخفيّة.</translation>
    </message>
    <message>
        <source>Begin Quest</source>
        <translation>ابدأ المهمّة</translation>
    </message>
    <message>
        <source>Incorrect Guesses: %1 / %2</source>
        <translation>التخمينات الخاطئة: %1 / %2</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>تلميح: %1</translation>
    </message>
    <message>
        <source>Next Word</source>
        <translation>الكلمة التالية</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>العب مجددًا</translation>
    </message>
</context>
<context>
    <name>GuessWordState</name>
    <message>
        <source>blank</source>
        <extracomment>Read by a screen reader for a letter of the word not found yet.</extracomment>
        <translation>فراغ</translation>
    </message>
    <message>
        <source>Word: %1</source>
        <extracomment>%1: the word&apos;s letters, found ones and blanks, e.g. &quot;S F A blank&quot;.</extracomment>
        <translation>الكلمة: %1</translation>
    </message>
    <message>
        <source>The word was: &quot;%1&quot;</source>
        <translation>الكلمة هي: «%1»</translation>
    </message>
    <message>
        <source>Good guess!</source>
        <translation>تخمين موفّق!</translation>
    </message>
    <message>
        <source>Oops! That letter is not in the word.</source>
        <translation>عذرًا! هذا الحرف ليس في الكلمة.</translation>
    </message>
    <message>
        <source>Congratulations! You Won!</source>
        <translation>تهانينا! لقد فزت!</translation>
    </message>
    <message>
        <source>Game Over! You Lost.</source>
        <translation>انتهت اللعبة! لقد خسرت.</translation>
    </message>
</context>
<context>
    <name>GuideCard</name>
    <message>
        <source>Edit %1</source>
        <extracomment>Names the button that edits the guide item %1.</extracomment>
        <translation>تعديل %1</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>button</comment>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <extracomment>Names the button that deletes the guide item %1.</extracomment>
        <translation>حذف %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>button</comment>
        <translation>حذف</translation>
    </message>
</context>
<context>
    <name>GuideEmptyView</name>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
</context>
<context>
    <name>GuideRules</name>
    <message>
        <source>Police (Police Nationale)</source>
        <translation>الشرطة (الشرطة الوطنية)</translation>
    </message>
    <message>
        <source>For immediate police assistance and emergency situations.</source>
        <translation>للنجدة الفورية من الشرطة وفي حالات الطوارئ.</translation>
    </message>
    <message>
        <source>National Guard (Garde Nationale)</source>
        <translation>الحرس الوطني</translation>
    </message>
    <message>
        <source>For security and border control emergencies.</source>
        <translation>لطوارئ الأمن ومراقبة الحدود.</translation>
    </message>
    <message>
        <source>Firefighters (Pompiers)</source>
        <translation>الحماية المدنية (المطافئ)</translation>
    </message>
    <message>
        <source>For fire emergencies and rescue operations.</source>
        <translation>للحرائق وعمليات الإنقاذ.</translation>
    </message>
    <message>
        <source>Medical Emergency (SAMU)</source>
        <translation>الإسعاف الطبي (SAMU)</translation>
    </message>
    <message>
        <source>For medical emergencies and ambulance services.</source>
        <translation>للطوارئ الطبية وخدمات الإسعاف.</translation>
    </message>
    <message>
        <source>Tourist Police</source>
        <translation>الشرطة السياحية</translation>
    </message>
    <message>
        <source>Specialized assistance for tourists in Tunisia.</source>
        <translation>مساعدة مخصّصة للسيّاح في تونس.</translation>
    </message>
    <message>
        <source>Emergency: %1</source>
        <translation>الطوارئ: %1</translation>
    </message>
    <message>
        <source>General: %1</source>
        <translation>الرقم العام: %1</translation>
    </message>
    <message>
        <source>Cultural Tips</source>
        <translation>نصائح ثقافية</translation>
    </message>
    <message>
        <source>Important cultural information and etiquette</source>
        <translation>معلومات ثقافية وآداب مهمّة</translation>
    </message>
    <message>
        <source>Essential Phrases</source>
        <translation>عبارات أساسية</translation>
    </message>
    <message>
        <source>Useful Arabic and French phrases</source>
        <translation>عبارات مفيدة بالعربية والفرنسية</translation>
    </message>
    <message>
        <source>Emergency Numbers</source>
        <translation>أرقام الطوارئ</translation>
    </message>
    <message>
        <source>Important emergency contact numbers</source>
        <translation>أرقام مهمّة للاتصال في حالات الطوارئ</translation>
    </message>
    <message>
        <source>Transportation</source>
        <translation>النقل</translation>
    </message>
    <message>
        <source>Getting around Tunisia</source>
        <translation>التنقّل في تونس</translation>
    </message>
    <message>
        <source>Food &amp; Dining</source>
        <translation>الأكل والمطاعم</translation>
    </message>
    <message>
        <source>Local cuisine and dining tips</source>
        <translation>المطبخ المحلي ونصائح حول الأكل</translation>
    </message>
    <message>
        <source>Shopping</source>
        <translation>التسوّق</translation>
    </message>
    <message>
        <source>Shopping tips and recommendations</source>
        <translation>نصائح وتوصيات للتسوّق</translation>
    </message>
    <message>
        <source>Weather &amp; Climate</source>
        <translation>الطقس والمناخ</translation>
    </message>
    <message>
        <source>Weather information and best times to visit</source>
        <translation>معلومات عن الطقس وأفضل أوقات الزيارة</translation>
    </message>
    <message>
        <source>Historical Sites</source>
        <translation>المواقع التاريخية</translation>
    </message>
    <message>
        <source>Must-visit historical locations</source>
        <translation>مواقع تاريخية لا تفوَّت</translation>
    </message>
    <message>
        <source>Safety Tips</source>
        <translation>نصائح السلامة</translation>
    </message>
    <message>
        <source>Important safety information</source>
        <translation>معلومات مهمّة عن السلامة</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>General information and tips</source>
        <translation>معلومات ونصائح عامة</translation>
    </message>
</context>
<context>
    <name>HomeScreenState</name>
    <message>
        <source>Home</source>
        <comment>bottom bar tab: the programme</comment>
        <translation>الرئيسية</translation>
    </message>
    <message>
        <source>Map</source>
        <comment>bottom bar tab: the tourism catalogue</comment>
        <translation>الخريطة</translation>
    </message>
    <message>
        <source>Contacts</source>
        <comment>bottom bar tab</comment>
        <translation>جهات الاتصال</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>bottom bar tab</comment>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Inbox</source>
        <comment>bottom bar tab: organisers&apos; feedback and complaints</comment>
        <translation>صندوق الوارد</translation>
    </message>
</context>
<context>
    <name>InboxComplaintCard</name>
    <message>
        <source>finished</source>
        <comment>a complaint&apos;s status</comment>
        <translation>تمت المعالجة</translation>
    </message>
    <message>
        <source>ongoing</source>
        <comment>a complaint&apos;s status</comment>
        <translation>قيد المعالجة</translation>
    </message>
    <message>
        <source>Delete complaint %1</source>
        <comment>%1 is the complaint&apos;s title</comment>
        <translation>حذف الشكوى %1</translation>
    </message>
    <message>
        <source>Delete complaint</source>
        <translation>حذف الشكوى</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a button: what it does to the complaint, then its title</comment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a complaint: its title, then its status</comment>
        <translation>%1، %2</translation>
    </message>
</context>
<context>
    <name>InboxFeedbackCard</name>
    <message>
        <source>Delete feedback %1</source>
        <comment>%1 is the feedback&apos;s text</comment>
        <translation>حذف الملاحظة %1</translation>
    </message>
    <message>
        <source>Delete feedback</source>
        <translation>حذف الملاحظة</translation>
    </message>
</context>
<context>
    <name>InboxFeedbackDialog</name>
    <message>
        <source>Feedback</source>
        <comment>a participant&apos;s message to the organisers</comment>
        <translation>الملاحظات</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>button: closes the dialog</comment>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>InboxRatingCard</name>
    <message numerus="yes">
        <source>%n star(s)</source>
        <comment>a rating</comment>
        <translation>
            <numerusform>%n نجمة</numerusform>
            <numerusform>نجمة واحدة</numerusform>
            <numerusform>نجمتان</numerusform>
            <numerusform>%n نجوم</numerusform>
            <numerusform>%n نجمة</numerusform>
            <numerusform>%n نجمة</numerusform>
        </translation>
    </message>
    <message>
        <source>Show fewer comments</source>
        <translation>عرض تعليقات أقل</translation>
    </message>
    <message numerus="yes">
        <source>Show %n more comment(s)</source>
        <translation>
            <numerusform>عرض %n تعليق إضافي</numerusform>
            <numerusform>عرض تعليق إضافي واحد</numerusform>
            <numerusform>عرض تعليقين إضافيين</numerusform>
            <numerusform>عرض %n تعليقات إضافية</numerusform>
            <numerusform>عرض %n تعليقًا إضافيًا</numerusform>
            <numerusform>عرض %n تعليق إضافي</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 of 5, %3</source>
        <comment>an event&apos;s name, its average rating, how many ratings</comment>
        <translation>%1: %2 من 5، %3</translation>
    </message>
</context>
<context>
    <name>InboxScreen</name>
    <message>
        <source>Inbox</source>
        <translation>صندوق الوارد</translation>
    </message>
    <message>
        <source>%1 page</source>
        <comment>%1 is the screen&apos;s title</comment>
        <translation>صفحة %1</translation>
    </message>
    <message>
        <source>Export</source>
        <comment>button: saves the Inbox as CSV files</comment>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Export feedback, complaints and ratings as CSV</source>
        <translation>تصدير الملاحظات والشكاوى والتقييمات بصيغة CSV</translation>
    </message>
    <message>
        <source>Refresh</source>
        <comment>button</comment>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Inbox lists</source>
        <translation>قوائم صندوق الوارد</translation>
    </message>
    <message>
        <source>Feedback</source>
        <comment>the list of participants&apos; messages</comment>
        <translation>الملاحظات</translation>
    </message>
    <message>
        <source>Complaints</source>
        <translation>الشكاوى</translation>
    </message>
    <message>
        <source>Ratings</source>
        <translation>التقييمات</translation>
    </message>
    <message>
        <source>No feedback available</source>
        <translation>لا توجد ملاحظات</translation>
    </message>
    <message>
        <source>No complaints available</source>
        <translation>لا توجد شكاوى</translation>
    </message>
    <message>
        <source>No ratings yet</source>
        <translation>لا توجد تقييمات بعد</translation>
    </message>
    <message>
        <source>Only organisers can open the Inbox.</source>
        <translation>يمكن للمنظمين فقط فتح صندوق الوارد.</translation>
    </message>
</context>
<context>
    <name>InboxScreenState</name>
    <message>
        <source>it is no longer in the inbox, or the spreadsheet could not be reached.</source>
        <translation>لم يعد العنصر في صندوق الوارد، أو تعذّر الوصول إلى جدول البيانات.</translation>
    </message>
    <message>
        <source>We couldn&apos;t load the inbox right now.</source>
        <translation>تعذّر تحميل صندوق الوارد حاليًا.</translation>
    </message>
    <message>
        <source>No message</source>
        <translation>لا توجد رسالة</translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>التاريخ: </translation>
    </message>
    <message>
        <source>ID: </source>
        <comment>identifier</comment>
        <translation>المعرّف: </translation>
    </message>
    <message>
        <source>No title</source>
        <translation>بلا عنوان</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>a complaint without a type</comment>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>Mark as Ongoing</source>
        <translation>وضع علامة: قيد المعالجة</translation>
    </message>
    <message>
        <source>Mark as Finished</source>
        <translation>وضع علامة: تمت المعالجة</translation>
    </message>
    <message>
        <source>Only organisers can open the Inbox.</source>
        <translation>لا يمكن فتح صندوق الوارد إلا للمنظّمين.</translation>
    </message>
    <message>
        <source>Failed to load data: %1</source>
        <translation>تعذّر تحميل البيانات: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of the ratings worksheet could not be read and are left out.</source>
        <translation>
            <numerusform>تعذّرت قراءة %n صف من ورقة التقييمات فاستُبعد.</numerusform>
            <numerusform>تعذّرت قراءة صف واحد من ورقة التقييمات فاستُبعد.</numerusform>
            <numerusform>تعذّرت قراءة صفّين من ورقة التقييمات فاستُبعدا.</numerusform>
            <numerusform>تعذّرت قراءة %n صفوف من ورقة التقييمات فاستُبعدت.</numerusform>
            <numerusform>تعذّرت قراءة %n صفًا من ورقة التقييمات فاستُبعدت.</numerusform>
            <numerusform>تعذّرت قراءة %n صف من ورقة التقييمات فاستُبعدت.</numerusform>
        </translation>
    </message>
    <message>
        <source>Untitled event</source>
        <translation>فعالية بلا عنوان</translation>
    </message>
    <message>
        <source>Event %1 (no longer in the schedule)</source>
        <comment>%1 is the event&apos;s id</comment>
        <translation>الفعالية %1 (لم تعد في البرنامج)</translation>
    </message>
    <message numerus="yes">
        <source>%n rating(s)</source>
        <translation>
            <numerusform>%n تقييم</numerusform>
            <numerusform>تقييم واحد</numerusform>
            <numerusform>تقييمان</numerusform>
            <numerusform>%n تقييمات</numerusform>
            <numerusform>%n تقييمًا</numerusform>
            <numerusform>%n تقييم</numerusform>
        </translation>
    </message>
    <message>
        <source>Only organisers can export the Inbox.</source>
        <translation>لا يمكن تصدير صندوق الوارد إلا للمنظّمين.</translation>
    </message>
    <message>
        <source>The Inbox has not been loaded yet; nothing was exported.</source>
        <translation>لم يُحمَّل صندوق الوارد بعد؛ لم يُصدَّر شيء.</translation>
    </message>
    <message>
        <source>Saved feedback, complaints and ratings to %1</source>
        <comment>%1 is a folder</comment>
        <translation>حُفظت الملاحظات والشكاوى والتقييمات في %1</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>button: opens the folder</comment>
        <translation>فتح</translation>
    </message>
    <message>
        <source>No app on this device could open %1</source>
        <comment>%1 is a folder</comment>
        <translation>لم يتمكّن أي تطبيق على هذا الجهاز من فتح %1</translation>
    </message>
    <message>
        <source>Failed to update status</source>
        <translation>تعذّر تحديث الحالة</translation>
    </message>
    <message>
        <source>Status changed to finished</source>
        <translation>تغيّرت الحالة إلى: تمت المعالجة</translation>
    </message>
    <message>
        <source>Status changed to ongoing</source>
        <translation>تغيّرت الحالة إلى: قيد المعالجة</translation>
    </message>
    <message>
        <source>Delete Feedback</source>
        <translation>حذف الملاحظة</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this feedback?</source>
        <translation>هل تريد حقًا حذف هذه الملاحظة؟</translation>
    </message>
    <message>
        <source>Feedback deleted successfully</source>
        <translation>تم حذف الملاحظة بنجاح</translation>
    </message>
    <message>
        <source>Failed to delete feedback: </source>
        <translation>تعذّر حذف الملاحظة: </translation>
    </message>
    <message>
        <source>Delete Complaint</source>
        <translation>حذف الشكوى</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this complaint?</source>
        <translation>هل تريد حقًا حذف هذه الشكوى؟</translation>
    </message>
    <message>
        <source>Complaint deleted successfully</source>
        <translation>تم حذف الشكوى بنجاح</translation>
    </message>
    <message>
        <source>Failed to delete complaint: </source>
        <translation>تعذّر حذف الشكوى: </translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>button</comment>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>button</comment>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Complaint finished: %1</source>
        <translation>شكوى تمت معالجتها: %1</translation>
    </message>
    <message>
        <source>Complaint ongoing again: %1</source>
        <translation>شكوى قيد المعالجة من جديد: %1</translation>
    </message>
    <message>
        <source>Not changed: the complaint was changed by someone else meanwhile.</source>
        <translation>لم تُعدَّل: عدّل شخص آخر الشكوى في الأثناء.</translation>
    </message>
    <message>
        <source>Delete feedback: %1</source>
        <translation>حذف الملاحظة: %1</translation>
    </message>
    <message>
        <source>Delete complaint: %1</source>
        <translation>حذف الشكوى: %1</translation>
    </message>
    <message>
        <source>Not deleted: it was changed by someone else meanwhile.</source>
        <translation>لم يُحذف: عدّله شخص آخر في الأثناء.</translation>
    </message>
    <message>
        <source>anonymous</source>
        <comment>the sender of a message written signed out</comment>
        <translation>مجهول الهوية</translation>
    </message>
</context>
<context>
    <name>IngredientTile</name>
    <message>
        <source>belongs to the dish</source>
        <translation>من مكوّنات الطبق</translation>
    </message>
    <message>
        <source>does not belong to the dish</source>
        <translation>ليس من مكوّنات الطبق</translation>
    </message>
</context>
<context>
    <name>InteractiveBook</name>
    <message>
        <source>Book of quests, chapter %1 of %2</source>
        <translation>كتاب المهامّ، الفصل %1 من %2</translation>
    </message>
    <message>
        <source>Begin Quest</source>
        <translation>ابدأ المهمّة</translation>
    </message>
    <message>
        <source>Previous chapter</source>
        <translation>الفصل السابق</translation>
    </message>
    <message>
        <source>Swipe to explore</source>
        <translation>اسحب للاستكشاف</translation>
    </message>
    <message>
        <source>Next chapter</source>
        <translation>الفصل التالي</translation>
    </message>
    <message>
        <source>Close the book</source>
        <translation>أغلق الكتاب</translation>
    </message>
</context>
<context>
    <name>InteractiveBookState</name>
    <message>
        <source>Gammarth - Coastal Wisdom</source>
        <translation>قمرت - حكمة الساحل</translation>
    </message>
    <message>
        <source>Where the Mediterranean whispers ancient secrets to those who listen</source>
        <translation>حيث يهمس المتوسط بأسراره القديمة لمن يصغي</translation>
    </message>
    <message>
        <source>A Culinary Journey</source>
        <translation>رحلة في فنون الطبخ</translation>
    </message>
    <message>
        <source>Embark on a flavorful quest to discover the rich tastes of Tunisia.</source>
        <translation>انطلق في رحلة لاكتشاف نكهات تونس الغنيّة.</translation>
    </message>
    <message>
        <source>Carthage - Ancient Empire</source>
        <translation>قرطاج - إمبراطورية عريقة</translation>
    </message>
    <message>
        <source>Uncover the lost knowledge of the mighty Carthaginian civilization</source>
        <translation>اكتشف المعارف المفقودة للحضارة القرطاجية العظيمة</translation>
    </message>
    <message>
        <source>Oasis - Desert Bloom</source>
        <translation>الواحة - ازدهار الصحراء</translation>
    </message>
    <message>
        <source>Discover the vibrant life blooming in the heart of the desert.</source>
        <translation>اكتشف الحياة النابضة التي تزدهر في قلب الصحراء.</translation>
    </message>
</context>
<context>
    <name>LastGoodCopy</name>
    <message>
        <source>Offline</source>
        <extracomment>The line of a screen shown from its last good copy, its moment unknown.</extracomment>
        <translation>غير متصل</translation>
    </message>
    <message>
        <source>Offline · updated %1</source>
        <extracomment>The line of a screen shown from its last good copy: &quot;Offline · updated 10:42&quot;.</extracomment>
        <translation>غير متصل · آخر تحديث %1</translation>
    </message>
</context>
<context>
    <name>LeaderboardRow</name>
    <message numerus="yes">
        <source>%1. %2 (you), %n points</source>
        <extracomment>A row of the leaderboard read by a screen reader: rank, player, points. English keeps &quot;points&quot; in every form.</extracomment>
        <translation>
            <numerusform>%1. %2 (أنت)، %n نقطة</numerusform>
            <numerusform>%1. %2 (أنت)، %n نقطة</numerusform>
            <numerusform>%1. %2 (أنت)، %n نقطتان</numerusform>
            <numerusform>%1. %2 (أنت)، %n نقاط</numerusform>
            <numerusform>%1. %2 (أنت)، %n نقطة</numerusform>
            <numerusform>%1. %2 (أنت)، %n نقطة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1. %2, %n points</source>
        <translation>
            <numerusform>%1. %2، %n نقطة</numerusform>
            <numerusform>%1. %2، %n نقطة</numerusform>
            <numerusform>%1. %2، %n نقطتان</numerusform>
            <numerusform>%1. %2، %n نقاط</numerusform>
            <numerusform>%1. %2، %n نقطة</numerusform>
            <numerusform>%1. %2، %n نقطة</numerusform>
        </translation>
    </message>
    <message>
        <source>%1  (you)</source>
        <translation>%1  (أنت)</translation>
    </message>
</context>
<context>
    <name>LeaderboardScreen</name>
    <message>
        <source>Leaderboard</source>
        <translation>لوحة الصدارة</translation>
    </message>
    <message>
        <source>Top players of TALVOR 2025</source>
        <translation>أفضل لاعبي TALVOR 2025</translation>
    </message>
    <message>
        <source>No scores yet. Be the first to play!</source>
        <translation>لا توجد نتائج بعد. كن أوّل من يلعب!</translation>
    </message>
    <message>
        <source>Your place</source>
        <translation>ترتيبك</translation>
    </message>
</context>
<context>
    <name>LeaderboardScreenState</name>
    <message>
        <source>Unknown</source>
        <translation>مجهول</translation>
    </message>
    <message>
        <source>We couldn&apos;t load the leaderboard.</source>
        <translation>تعذّر تحميل لوحة الصدارة.</translation>
    </message>
</context>
<context>
    <name>LetterTile</name>
    <message>
        <source>in the word</source>
        <translation>في الكلمة</translation>
    </message>
    <message>
        <source>not in the word</source>
        <translation>ليس في الكلمة</translation>
    </message>
</context>
<context>
    <name>LoginScreen</name>
    <message>
        <source>Login screen</source>
        <translation>شاشة تسجيل الدخول</translation>
    </message>
    <message>
        <source>TALVOR 2025 logo</source>
        <translation>شعار TALVOR 2025</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>إظهار كلمة المرور</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>إخفاء كلمة المرور</translation>
    </message>
    <message>
        <source>Review and Agree to Terms</source>
        <translation>مراجعة الشروط والموافقة عليها</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>button: signs in</comment>
        <translation>تسجيل الدخول</translation>
    </message>
</context>
<context>
    <name>MainMenuScreen</name>
    <message>
        <source>Games</source>
        <translation>الألعاب</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Talvor Quests</source>
        <translation>مهامّ Talvor</translation>
    </message>
    <message>
        <source>Opens the leaderboard</source>
        <translation>يفتح لوحة الصدارة</translation>
    </message>
    <message>
        <source>Open the book</source>
        <translation>افتح الكتاب</translation>
    </message>
    <message>
        <source>A book of quests: four games about Tunisia</source>
        <translation>كتاب مهامّ: أربع ألعاب عن تونس</translation>
    </message>
    <message>
        <source>Tap the book to start your adventure!</source>
        <translation>المس الكتاب لتبدأ مغامرتك!</translation>
    </message>
</context>
<context>
    <name>MainMenuScreenState</name>
    <message>
        <source>Score: %1</source>
        <translation>النتيجة: %1</translation>
    </message>
</context>
<context>
    <name>MyProgramme</name>
    <message>
        <source>Day %1 · %2</source>
        <extracomment>A congress day&apos;s heading: &quot;Day 1 · 27 Aug&quot;.</extracomment>
        <translation>اليوم %1 · %2</translation>
    </message>
    <message>
        <source>Your programme could not be saved on this device.</source>
        <translation>تعذّر حفظ برنامجك على هذا الجهاز.</translation>
    </message>
    <message>
        <source>No event of the programme has a time a calendar can take.</source>
        <translation>لا توجد في البرنامج أي فعالية لها توقيت يمكن للتقويم اعتماده.</translation>
    </message>
    <message>
        <source>None of your starred events has a time a calendar can take.</source>
        <translation>لا توجد بين فعالياتك المميّزة بنجمة أي فعالية لها توقيت يمكن للتقويم اعتماده.</translation>
    </message>
</context>
<context>
    <name>NotificationCard</name>
    <message>
        <source>Delete notification %1</source>
        <comment>%1 is the notification&apos;s title</comment>
        <translation>حذف الإشعار %1</translation>
    </message>
    <message>
        <source>Delete notification</source>
        <translation>حذف الإشعار</translation>
    </message>
</context>
<context>
    <name>NotificationManager</name>
    <message>
        <source>New Notification</source>
        <translation>إشعار جديد</translation>
    </message>
</context>
<context>
    <name>NotificationsWidget</name>
    <message>
        <source>Notifications</source>
        <translation>الإشعارات</translation>
    </message>
    <message>
        <source>Refresh Notifications</source>
        <translation>تحديث الإشعارات</translation>
    </message>
    <message>
        <source>No notifications available</source>
        <translation>لا توجد إشعارات</translation>
    </message>
    <message>
        <source>Add Notification</source>
        <translation>إضافة إشعار</translation>
    </message>
</context>
<context>
    <name>NotificationsWidgetState</name>
    <message>
        <source>Delete notification: %1</source>
        <translation>حذف الإشعار: %1</translation>
    </message>
    <message>
        <source>Not deleted: the notification was changed by someone else meanwhile.</source>
        <translation>لم يُحذف: عدّل شخص آخر الإشعار في الأثناء.</translation>
    </message>
    <message>
        <source>N/A</source>
        <extracomment>Shown in place of a notification&apos;s missing title or message</extracomment>
        <translation>غير متوفر</translation>
    </message>
    <message>
        <source>We couldn&apos;t load notifications right now.</source>
        <translation>تعذّر تحميل الإشعارات حاليًا.</translation>
    </message>
    <message>
        <source>Day %1, %2</source>
        <comment>a congress day and a time</comment>
        <translation>اليوم %1، %2</translation>
    </message>
    <message>
        <source>Scheduled · %1</source>
        <comment>%1 is when the notification is sent</comment>
        <translation>مجدول · %1</translation>
    </message>
    <message>
        <source> (more than a year ahead: check the date)</source>
        <translation> (بعد أكثر من سنة: تحقّق من التاريخ)</translation>
    </message>
    <message>
        <source>Send at not understood (“%1”): shown to everyone now</source>
        <comment>%1 is what the organiser typed</comment>
        <translation>لم يُفهم وقت الإرسال (“%1”): يُعرض للجميع الآن</translation>
    </message>
</context>
<context>
    <name>NowNextStrip</name>
    <message>
        <source>Now</source>
        <comment>what runs now</comment>
        <translation>الآن</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>what starts next</comment>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Now and next</source>
        <translation>الآن والتالي</translation>
    </message>
    <message>
        <source>Day %1, %2</source>
        <extracomment>When the next event starts: &quot;Day 2, 09:00&quot;.</extracomment>
        <translation>اليوم %1، %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 and %n more, Day %3, %4</source>
        <extracomment>A line of the now/next strip read aloud: &quot;Now: Opening Ceremony, Day 1, 09:00&quot;, or with more events at once &quot;Now: Opening Ceremony and 2 more, Day 1, 09:00&quot;.</extracomment>
        <translation>
            <numerusform>%1: %2 و%n أخرى، اليوم %3، %4</numerusform>
            <numerusform>%1: %2 وفعالية أخرى، اليوم %3، %4</numerusform>
            <numerusform>%1: %2 وفعاليتان أخريان، اليوم %3، %4</numerusform>
            <numerusform>%1: %2 و%n فعاليات أخرى، اليوم %3، %4</numerusform>
            <numerusform>%1: %2 و%n فعالية أخرى، اليوم %3، %4</numerusform>
            <numerusform>%1: %2 و%n فعالية أخرى، اليوم %3، %4</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2, Day %3, %4</source>
        <translation>%1: %2، اليوم %3، %4</translation>
    </message>
</context>
<context>
    <name>OfflineLine</name>
    <message>
        <source>Trying…</source>
        <translation>جارٍ المحاولة…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>إعادة المحاولة</translation>
    </message>
</context>
<context>
    <name>Outbox</name>
    <message>
        <source>Still offline · it will be sent when you are back online</source>
        <translation>ما زلت غير متصل · سيُرسل عند عودتك إلى الاتصال</translation>
    </message>
    <message>
        <source>Game score: %1 points</source>
        <translation>نقاط الألعاب: %1 نقطة</translation>
    </message>
    <message>
        <source>Saved on this device · it will be sent when you are back online</source>
        <translation>حُفظ على هذا الجهاز · سيُرسل عند عودتك إلى الاتصال</translation>
    </message>
    <message>
        <source>Sent: %1</source>
        <translation>أُرسل: %1</translation>
    </message>
    <message>
        <source>Already deleted: %1</source>
        <translation>محذوف مسبقًا: %1</translation>
    </message>
    <message>
        <source>Not sent: %1 was changed by someone else meanwhile</source>
        <translation>لم يُرسل: عدّل شخص آخر %1 في الأثناء</translation>
    </message>
    <message>
        <source>Could not be sent: %1</source>
        <translation>تعذّر الإرسال: %1</translation>
    </message>
</context>
<context>
    <name>OutboxCount</name>
    <message numerus="yes">
        <source>%n waiting to be sent</source>
        <translation>
            <numerusform>%n في انتظار الإرسال</numerusform>
            <numerusform>عنصر واحد في انتظار الإرسال</numerusform>
            <numerusform>عنصران في انتظار الإرسال</numerusform>
            <numerusform>%n عناصر في انتظار الإرسال</numerusform>
            <numerusform>%n عنصرًا في انتظار الإرسال</numerusform>
            <numerusform>%n عنصر في انتظار الإرسال</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OutboxLine</name>
    <message>
        <source>Sending…</source>
        <translation>جارٍ الإرسال…</translation>
    </message>
    <message>
        <source>Send now</source>
        <translation>إرسال الآن</translation>
    </message>
</context>
<context>
    <name>OverlayHost</name>
    <message>
        <source>Oops!</source>
        <translation>عذرًا!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Login Failed</source>
        <translation>فشل تسجيل الدخول</translation>
    </message>
    <message>
        <source>Wrong username or password. Please try again.</source>
        <translation>اسم المستخدم أو كلمة المرور غير صحيحة. يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>إعادة المحاولة</translation>
    </message>
</context>
<context>
    <name>PlaceholderPage</name>
    <message>
        <source>%1 page</source>
        <extracomment>A page not built yet, named after its title: &quot;Contacts page&quot;.</extracomment>
        <translation>صفحة %1</translation>
    </message>
</context>
<context>
    <name>PracticeBanner</name>
    <message>
        <source>Practice Mode: Already Completed</source>
        <translation>وضع التمرين: مكتمل من قبل</translation>
    </message>
</context>
<context>
    <name>ProfileScreen</name>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Language of the app</source>
        <translation>لغة التطبيق</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>the screen&apos;s title</comment>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>%1 page</source>
        <comment>%1 is the screen&apos;s title</comment>
        <translation>صفحة %1</translation>
    </message>
    <message>
        <source>Avatar</source>
        <translation>الصورة الرمزية</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>معلومات الحساب</translation>
    </message>
    <message>
        <source>My programme</source>
        <translation>برنامجي</translation>
    </message>
    <message>
        <source>Reminder for starred events</source>
        <translation>تذكير بالفعاليات المميّزة بنجمة</translation>
    </message>
    <message>
        <source>Waiting to be sent</source>
        <translation>في انتظار الإرسال</translation>
    </message>
    <message>
        <source>%1 · saved on this device</source>
        <comment>%1 says how many items wait</comment>
        <translation>%1 · محفوظ على هذا الجهاز</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>جارٍ الإرسال…</translation>
    </message>
    <message>
        <source>Send now</source>
        <translation>إرسال الآن</translation>
    </message>
    <message>
        <source>Written %1</source>
        <comment>%1 is when the item was written</comment>
        <translation>كُتب %1</translation>
    </message>
    <message>
        <source>Discard %1</source>
        <comment>%1 is the unsent item</comment>
        <translation>تجاهل %1</translation>
    </message>
    <message>
        <source>Discard</source>
        <comment>button: drops an unsent item</comment>
        <translation>تجاهل</translation>
    </message>
    <message>
        <source>App Information</source>
        <translation>معلومات التطبيق</translation>
    </message>
    <message>
        <source>Logout</source>
        <comment>button</comment>
        <translation>تسجيل الخروج</translation>
    </message>
</context>
<context>
    <name>ProfileScreenState</name>
    <message>
        <source>Not specified</source>
        <extracomment>A profile field the user&apos;s record does not give</extracomment>
        <translation>غير محدّد</translation>
    </message>
    <message>
        <source>User Name</source>
        <comment>placeholder for a user without a name</comment>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>Branch</source>
        <comment>the participant&apos;s branch, a profile field</comment>
        <translation>الفرع</translation>
    </message>
    <message>
        <source>Country</source>
        <comment>a profile field</comment>
        <translation>البلد</translation>
    </message>
    <message>
        <source>Terms and Conditions</source>
        <translation>الشروط والأحكام</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>سياسة الخصوصية</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>إرسال ملاحظات</translation>
    </message>
    <message>
        <source>Help us improve the app</source>
        <translation>ساعدنا على تحسين التطبيق</translation>
    </message>
    <message>
        <source>Submit Complaint</source>
        <translation>تقديم شكوى</translation>
    </message>
    <message>
        <source>Report issues or problems</source>
        <translation>الإبلاغ عن مشكلة أو خلل</translation>
    </message>
    <message>
        <source>Discard</source>
        <comment>button: drops an unsent item</comment>
        <translation>تجاهل</translation>
    </message>
    <message>
        <source>Keep</source>
        <comment>button: keeps an unsent item</comment>
        <translation>إبقاء</translation>
    </message>
    <message>
        <source>Discard</source>
        <comment>title: dropping an unsent item</comment>
        <translation>تجاهل</translation>
    </message>
    <message>
        <source>It will not be sent, and it is removed from this device.</source>
        <translation>لن يُرسَل، وسيُحذف من هذا الجهاز.</translation>
    </message>
    <message>
        <source>Confirm Logout</source>
        <translation>تأكيد تسجيل الخروج</translation>
    </message>
    <message>
        <source>Are you sure you want to logout?</source>
        <translation>هل تريد حقًا تسجيل الخروج؟</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to logout? %n item(s) you wrote have not been sent yet: they stay on this device and will be sent once you sign in again.</source>
        <translation>
            <numerusform>هل تريد حقًا تسجيل الخروج؟ لم يُرسَل بعد %n عنصر كتبته: سيبقى على هذا الجهاز ويُرسَل عند تسجيل دخولك مجددًا.</numerusform>
            <numerusform>هل تريد حقًا تسجيل الخروج؟ لم يُرسَل بعد عنصر واحد كتبته: سيبقى على هذا الجهاز ويُرسَل عند تسجيل دخولك مجددًا.</numerusform>
            <numerusform>هل تريد حقًا تسجيل الخروج؟ لم يُرسَل بعد عنصران كتبتهما: سيبقيان على هذا الجهاز ويُرسَلان عند تسجيل دخولك مجددًا.</numerusform>
            <numerusform>هل تريد حقًا تسجيل الخروج؟ لم تُرسَل بعد %n عناصر كتبتها: ستبقى على هذا الجهاز وتُرسَل عند تسجيل دخولك مجددًا.</numerusform>
            <numerusform>هل تريد حقًا تسجيل الخروج؟ لم يُرسَل بعد %n عنصرًا كتبتها: ستبقى على هذا الجهاز وتُرسَل عند تسجيل دخولك مجددًا.</numerusform>
            <numerusform>هل تريد حقًا تسجيل الخروج؟ لم يُرسَل بعد %n عنصر كتبته: ستبقى على هذا الجهاز وتُرسَل عند تسجيل دخولك مجددًا.</numerusform>
        </translation>
    </message>
    <message>
        <source>Logout</source>
        <comment>button</comment>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>button</comment>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>no reminder</comment>
        <translation>متوقف</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) before</source>
        <comment>reminder before a starred event</comment>
        <translation>
            <numerusform>قبل %n دقيقة</numerusform>
            <numerusform>قبل دقيقة واحدة</numerusform>
            <numerusform>قبل دقيقتين</numerusform>
            <numerusform>قبل %n دقائق</numerusform>
            <numerusform>قبل %n دقيقة</numerusform>
            <numerusform>قبل %n دقيقة</numerusform>
        </translation>
    </message>
    <message>
        <source>Your reminder choice could not be saved on this device.</source>
        <translation>تعذّر حفظ اختيار التذكير على هذا الجهاز.</translation>
    </message>
</context>
<context>
    <name>ProfileTile</name>
    <message>
        <source>%1 flag</source>
        <comment>%1 is a country</comment>
        <translation>علم %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a profile field: its name, then its value</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Programme</name>
    <message>
        <source>Untitled event</source>
        <translation>فعالية بلا عنوان</translation>
    </message>
</context>
<context>
    <name>ProgrammeChanges</name>
    <message>
        <source>Moved: %1 is now %2</source>
        <extracomment>A programme change: &quot;Moved: Opening Ceremony is now Day 2, 09:00&quot;.</extracomment>
        <translation>نُقلت: %1 أصبحت %2</translation>
    </message>
    <message>
        <source>Cancelled: %1 (%2)</source>
        <extracomment>A programme change: &quot;Cancelled: Opening Ceremony (Day 1, 09:00)&quot;.</extracomment>
        <translation>أُلغيت: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ProgrammeModel</name>
    <message>
        <source>Programme change</source>
        <translation>تغيير في البرنامج</translation>
    </message>
    <message>
        <source>Overlaps with %1 (%2)</source>
        <translation>تتداخل مع %1 (%2)</translation>
    </message>
    <message>
        <source>Overlaps with %1 and %2</source>
        <translation>تتداخل مع %1 و%2</translation>
    </message>
    <message numerus="yes">
        <source>Overlaps with %1, %2 and %n more</source>
        <translation>
            <numerusform>تتداخل مع %1 و%2 و%n أخرى</numerusform>
            <numerusform>تتداخل مع %1 و%2 وفعالية أخرى</numerusform>
            <numerusform>تتداخل مع %1 و%2 وفعاليتين أخريين</numerusform>
            <numerusform>تتداخل مع %1 و%2 و%n فعاليات أخرى</numerusform>
            <numerusform>تتداخل مع %1 و%2 و%n فعالية أخرى</numerusform>
            <numerusform>تتداخل مع %1 و%2 و%n فعالية أخرى</numerusform>
        </translation>
    </message>
    <message>
        <source>No event of the programme has a time a calendar can take.</source>
        <translation>لا توجد في البرنامج أي فعالية لها توقيت يمكن للتقويم اعتماده.</translation>
    </message>
    <message>
        <source>None of your starred events has a time a calendar can take.</source>
        <translation>لا توجد بين فعالياتك المميّزة بنجمة أي فعالية لها توقيت يمكن للتقويم اعتماده.</translation>
    </message>
    <message>
        <source>This event has no time a calendar can take.</source>
        <translation>ليس لهذه الفعالية توقيت يمكن للتقويم اعتماده.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the calendar to %1: %2</source>
        <translation>تعذّر حفظ التقويم في %1: %2</translation>
    </message>
</context>
<context>
    <name>ProgrammeSearchResults</name>
    <message>
        <source>Search results</source>
        <translation>نتائج البحث</translation>
    </message>
    <message>
        <source>Untitled event</source>
        <translation>فعالية بلا عنوان</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>A search result read aloud: its name, its day, then its time when it has one.</extracomment>
        <translation>%1، %2، %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>No event matches “%1”</source>
        <extracomment>%1 is what the participant searched for.</extracomment>
        <translation>لا توجد فعالية تطابق «%1»</translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Delete</source>
        <comment>button</comment>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>button</comment>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>RatingPanel</name>
    <message>
        <source>Rate this session</source>
        <translation>قيّم هذه الجلسة</translation>
    </message>
    <message numerus="yes">
        <source>Your rating: %n star(s). Rate again to change it.</source>
        <translation>
            <numerusform>تقييمك: %n نجمة. قيّم مجددًا لتغييره.</numerusform>
            <numerusform>تقييمك: نجمة واحدة. قيّم مجددًا لتغييره.</numerusform>
            <numerusform>تقييمك: نجمتان. قيّم مجددًا لتغييره.</numerusform>
            <numerusform>تقييمك: %n نجوم. قيّم مجددًا لتغييره.</numerusform>
            <numerusform>تقييمك: %n نجمة. قيّم مجددًا لتغييره.</numerusform>
            <numerusform>تقييمك: %n نجمة. قيّم مجددًا لتغييره.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stars</source>
        <translation>النجوم</translation>
    </message>
    <message numerus="yes">
        <source>%n star(s)</source>
        <translation>
            <numerusform>%n نجمة</numerusform>
            <numerusform>نجمة واحدة</numerusform>
            <numerusform>نجمتان</numerusform>
            <numerusform>%n نجوم</numerusform>
            <numerusform>%n نجمة</numerusform>
            <numerusform>%n نجمة</numerusform>
        </translation>
    </message>
    <message>
        <source>Comment (optional)</source>
        <translation>تعليق (اختياري)</translation>
    </message>
    <message>
        <source>What worked, what could be better...</source>
        <translation>ما الذي نجح، وما الذي يمكن تحسينه...</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n character(s)</source>
        <extracomment>Read aloud under the comment: &quot;12 of 500 characters&quot;.</extracomment>
        <translation>
            <numerusform>%1 من %n حرف</numerusform>
            <numerusform>%1 من حرف واحد</numerusform>
            <numerusform>%1 من حرفين</numerusform>
            <numerusform>%1 من %n أحرف</numerusform>
            <numerusform>%1 من %n حرفًا</numerusform>
            <numerusform>%1 من %n حرف</numerusform>
        </translation>
    </message>
    <message>
        <source>Update rating</source>
        <translation>تحديث التقييم</translation>
    </message>
    <message>
        <source>Submit rating</source>
        <translation>إرسال التقييم</translation>
    </message>
</context>
<context>
    <name>ReminderPlan</name>
    <message numerus="yes">
        <source>Starts in %n minute(s)</source>
        <translation>
            <numerusform>يبدأ بعد %n دقيقة</numerusform>
            <numerusform>يبدأ بعد دقيقة واحدة</numerusform>
            <numerusform>يبدأ بعد دقيقتين</numerusform>
            <numerusform>يبدأ بعد %n دقائق</numerusform>
            <numerusform>يبدأ بعد %n دقيقة</numerusform>
            <numerusform>يبدأ بعد %n دقيقة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScheduleDayChip</name>
    <message>
        <source>%1, %2</source>
        <extracomment>A day chip read aloud: &quot;Day 1, 27 Aug&quot;.</extracomment>
        <translation>%1، %2</translation>
    </message>
</context>
<context>
    <name>ScheduleHeader</name>
    <message>
        <source>Games</source>
        <translation>الألعاب</translation>
    </message>
    <message>
        <source>Tunisia Guide</source>
        <translation>دليل تونس</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>الإشعارات</translation>
    </message>
    <message numerus="yes">
        <source>%n unread</source>
        <translation>
            <numerusform>%n غير مقروءة</numerusform>
            <numerusform>إشعار واحد غير مقروء</numerusform>
            <numerusform>إشعاران غير مقروءين</numerusform>
            <numerusform>%n إشعارات غير مقروءة</numerusform>
            <numerusform>%n إشعارًا غير مقروء</numerusform>
            <numerusform>%n إشعار غير مقروء</numerusform>
        </translation>
    </message>
    <message>
        <source>no unread notifications</source>
        <translation>لا توجد إشعارات غير مقروءة</translation>
    </message>
</context>
<context>
    <name>ScheduleItem</name>
    <message>
        <source>Open %1</source>
        <extracomment>Names a card of the schedule: &quot;Open Opening Ceremony&quot;; &quot;Open event&quot; when it has no name.</extracomment>
        <translation>فتح %1</translation>
    </message>
    <message>
        <source>Open event</source>
        <translation>فتح الفعالية</translation>
    </message>
    <message>
        <source>Overlaps</source>
        <extracomment>A mark on a starred event whose time overlaps another starred one.</extracomment>
        <translation>تداخل</translation>
    </message>
    <message>
        <source>Changed</source>
        <extracomment>A mark on an event whose time or day changed since the participant last looked.</extracomment>
        <translation>تغيّر</translation>
    </message>
    <message>
        <source>Changed: %1</source>
        <translation>تغيّر: %1</translation>
    </message>
    <message>
        <source>Changed: event</source>
        <translation>تغيّر: فعالية</translation>
    </message>
    <message>
        <source>Untitled event</source>
        <translation>فعالية بلا عنوان</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>تعديل %1</translation>
    </message>
    <message>
        <source>Edit event</source>
        <translation>تعديل الفعالية</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>حذف %1</translation>
    </message>
    <message>
        <source>Delete event</source>
        <translation>حذف الفعالية</translation>
    </message>
</context>
<context>
    <name>SchedulePage</name>
    <message>
        <source>Home</source>
        <comment>the tab</comment>
        <translation>الرئيسية</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>البرنامج</translation>
    </message>
    <message>
        <source>No starred events on this day. Star an event to add it to My programme.</source>
        <translation>لا توجد فعاليات مميّزة بنجمة في هذا اليوم. ميّز فعالية بنجمة لإضافتها إلى برنامجي.</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>الفعاليات</translation>
    </message>
    <message>
        <source>TALVOR 2025 Schedule</source>
        <translation>برنامج TALVOR 2025</translation>
    </message>
    <message>
        <source>%1 • Tunis, Tunisia</source>
        <extracomment>Under the schedule&apos;s title: the congress&apos;s dates (as the language writes them), then where it is held.</extracomment>
        <translation>%1 • تونس العاصمة، تونس</translation>
    </message>
    <message>
        <source>Search events</source>
        <translation>البحث في الفعاليات</translation>
    </message>
    <message>
        <source>Name, description or type</source>
        <translation>الاسم أو الوصف أو النوع</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>مسح البحث</translation>
    </message>
    <message>
        <source>Congress days</source>
        <translation>أيام المؤتمر</translation>
    </message>
    <message>
        <source>My programme</source>
        <translation>برنامجي</translation>
    </message>
    <message>
        <source>Add to calendar</source>
        <translation>إضافة إلى التقويم</translation>
    </message>
    <message>
        <source>Add event</source>
        <translation>إضافة فعالية</translation>
    </message>
</context>
<context>
    <name>SchedulePageState</name>
    <message>
        <source>We couldn&apos;t load the schedule right now.</source>
        <translation>تعذّر علينا تحميل البرنامج حاليًا.</translation>
    </message>
    <message>
        <source>Day %1</source>
        <extracomment>A congress day&apos;s chip: &quot;Day 1&quot; above its date.</extracomment>
        <translation>اليوم %1</translation>
    </message>
    <message>
        <source>Something Went Wrong</source>
        <translation>حدث خطأ ما</translation>
    </message>
    <message>
        <source>We couldn&apos;t load the schedule right now.
Please check your connection and try again.</source>
        <translation>تعذّر علينا تحميل البرنامج حاليًا.
يرجى التحقق من اتصالك والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>button</comment>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Delete event: %1</source>
        <translation>حذف الفعالية: %1</translation>
    </message>
    <message>
        <source>Not deleted: the event was changed by someone else meanwhile.</source>
        <translation>لم يُحذف: عدّل شخص آخر الفعالية في الأثناء.</translation>
    </message>
    <message>
        <source>Failed to delete event: it is no longer in the schedule, or the schedule could not be reached.</source>
        <translation>تعذّر حذف الفعالية: لم تعد في البرنامج، أو تعذّر الوصول إلى البرنامج.</translation>
    </message>
    <message>
        <source>Unable to load notifications. Please try again later.</source>
        <translation>تعذّر تحميل الإشعارات. يرجى المحاولة لاحقًا.</translation>
    </message>
</context>
<context>
    <name>StarToggle</name>
    <message>
        <source>Remove from My programme</source>
        <translation>إزالة من برنامجي</translation>
    </message>
    <message>
        <source>Add to My programme</source>
        <translation>إضافة إلى برنامجي</translation>
    </message>
</context>
<context>
    <name>TermsAndConditionsPage</name>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>الشروط والأحكام</translation>
    </message>
    <message>
        <source>Talvor Terms of Service</source>
        <translation>شروط استخدام Talvor</translation>
    </message>
    <message>
        <source>By continuing to use Talvor, you acknowledge that you have read, understood, and agreed to these Terms and our Privacy Policy.</source>
        <translation>بمواصلة استخدام Talvor، فإنك تقرّ بأنك قرأت هذه الشروط وسياسة الخصوصية وفهمتها ووافقت عليها.</translation>
    </message>
</context>
<context>
    <name>TermsAndConditionsPageState</name>
    <message>
        <source>Last Updated: %1/%2/%3</source>
        <extracomment>%1/%2/%3: day, month and year of the date, without leading zeros.</extracomment>
        <translation>آخر تحديث: %1/%2/%3</translation>
    </message>
    <message>
        <source>Acceptance of Terms</source>
        <translation>قبول الشروط</translation>
    </message>
    <message>
        <source>By accessing or using Talvor, you agree to be bound by these Terms. If you disagree, please refrain from using our services.</source>
        <translation>بدخولك إلى Talvor أو استخدامه، فإنك توافق على الالتزام بهذه الشروط. وإن لم توافق عليها، فنرجو الامتناع عن استخدام خدماتنا.</translation>
    </message>
    <message>
        <source>Account Responsibility</source>
        <translation>المسؤولية عن الحساب</translation>
    </message>
    <message>
        <source>You are responsible for maintaining the confidentiality of your account credentials and for all activities under your account.</source>
        <translation>أنت مسؤول عن الحفاظ على سرّية بيانات الدخول إلى حسابك وعن كل الأنشطة التي تتمّ من خلاله.</translation>
    </message>
    <message>
        <source>Data Privacy</source>
        <translation>خصوصية البيانات</translation>
    </message>
    <message>
        <source>We collect necessary data to provide and improve our services. Your information is protected as outlined in our Privacy Policy.</source>
        <translation>نجمع البيانات الضرورية لتقديم خدماتنا وتحسينها. وتحظى معلوماتك بالحماية وفق ما تنصّ عليه سياسة الخصوصية.</translation>
    </message>
    <message>
        <source>Proper Use</source>
        <translation>الاستخدام السليم</translation>
    </message>
    <message>
        <source>Talvor is intended for industrial and monitoring purposes only. Any misuse or unauthorized access is strictly prohibited.</source>
        <translation>تطبيق Talvor مخصّص للأغراض الصناعية والمتابعة فقط. ويُمنع منعًا باتًّا أيّ استخدام مسيء أو دخول غير مرخّص.</translation>
    </message>
    <message>
        <source>Intellectual Property</source>
        <translation>الملكية الفكرية</translation>
    </message>
    <message>
        <source>All content, features, and functionality are the exclusive property of Talvor and protected by copyright laws.</source>
        <translation>جميع المحتويات والميزات والوظائف ملك حصري لـ Talvor ومحمية بقوانين حقوق المؤلف.</translation>
    </message>
    <message>
        <source>Service Modifications</source>
        <translation>تعديل الخدمات</translation>
    </message>
    <message>
        <source>We reserve the right to modify or discontinue services at any time without prior notice.</source>
        <translation>نحتفظ بحقّ تعديل الخدمات أو إيقافها في أيّ وقت ودون إشعار مسبق.</translation>
    </message>
    <message>
        <source>Termination</source>
        <translation>إنهاء الحساب</translation>
    </message>
    <message>
        <source>We may suspend or terminate accounts that violate these Terms or engage in harmful activities.</source>
        <translation>يجوز لنا تعليق الحسابات التي تخالف هذه الشروط أو تمارس أنشطة ضارّة أو إغلاقها.</translation>
    </message>
</context>
<context>
    <name>TravelHomePage</name>
    <message>
        <source>Map</source>
        <comment>the tourism catalogue&apos;s title</comment>
        <translation>الخريطة</translation>
    </message>
    <message>
        <source>Explore Tunisia</source>
        <translation>اكتشف تونس</translation>
    </message>
    <message>
        <source>Hello, Talvorian!</source>
        <translation>مرحبًا بك!</translation>
    </message>
    <message>
        <source>Explore Tunisia with us</source>
        <translation>اكتشف تونس معنا</translation>
    </message>
    <message>
        <source>Search destination, activities...</source>
        <translation>ابحث عن وجهة أو نشاط…</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>مسح البحث</translation>
    </message>
    <message>
        <source>No destination matches your search</source>
        <translation>لا توجد وجهة تطابق بحثك</translation>
    </message>
    <message>
        <source>No destinations in this category yet</source>
        <translation>لا توجد وجهات في هذه الفئة بعد</translation>
    </message>
    <message>
        <source>Top Destinations</source>
        <translation>أبرز الوجهات</translation>
    </message>
</context>
<context>
    <name>TunisiaGuidePage</name>
    <message>
        <source>Tunisia Guide</source>
        <translation>دليل تونس</translation>
    </message>
    <message>
        <source>Add new guide item</source>
        <translation>إضافة عنصر جديد إلى الدليل</translation>
    </message>
    <message>
        <source>Refresh guide</source>
        <translation>تحديث الدليل</translation>
    </message>
    <message>
        <source>Loading Tunisia Guide...</source>
        <translation>جارٍ تحميل دليل تونس...</translation>
    </message>
    <message>
        <source>Add guide item</source>
        <translation>إضافة عنصر إلى الدليل</translation>
    </message>
    <message>
        <source>Emergency</source>
        <translation>الطوارئ</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>الفئة</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>e.g., Dress Modestly</source>
        <translation>مثال: ارتداء ملابس محتشمة</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>e.g., Especially when visiting religious places...</source>
        <translation>مثال: خاصة عند زيارة الأماكن الدينية...</translation>
    </message>
</context>
<context>
    <name>TunisiaGuidePageState</name>
    <message>
        <source>No guide items yet</source>
        <translation>لا توجد عناصر في الدليل بعد</translation>
    </message>
    <message>
        <source>No guide items available</source>
        <translation>لا توجد عناصر متاحة في الدليل</translation>
    </message>
    <message>
        <source>Tap the &quot;+&quot; button to add useful tips for Tunisia</source>
        <translation>اضغط على زر «+» لإضافة نصائح مفيدة عن تونس</translation>
    </message>
    <message>
        <source>Check back later for helpful information</source>
        <translation>عُد لاحقًا للاطلاع على معلومات مفيدة</translation>
    </message>
    <message>
        <source>We couldn&apos;t load the guide right now.</source>
        <translation>تعذّر علينا تحميل الدليل حاليًا.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>button</comment>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Something Went Wrong</source>
        <translation>حدث خطأ ما</translation>
    </message>
    <message>
        <source>We couldn&apos;t load the guide right now.
Please check your connection and try again.</source>
        <translation>تعذّر علينا تحميل الدليل حاليًا.
يرجى التحقق من اتصالك والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Could not launch phone dialer</source>
        <translation>تعذّر فتح تطبيق الاتصال</translation>
    </message>
    <message>
        <source>No emergency numbers found in the guide.</source>
        <translation>لم يُعثر على أرقام طوارئ في الدليل.</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>button</comment>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>تأكيد الحذف</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item?</source>
        <translation>هل أنت متأكد من رغبتك في حذف هذا العنصر؟</translation>
    </message>
    <message>
        <source>Failed to delete item</source>
        <translation>تعذّر حذف العنصر</translation>
    </message>
    <message>
        <source>Item deleted successfully</source>
        <translation>تم حذف العنصر بنجاح</translation>
    </message>
    <message>
        <source>Delete guide item: %1</source>
        <translation>حذف عنصر الدليل: %1</translation>
    </message>
    <message>
        <source>Not deleted: the item was changed by someone else meanwhile.</source>
        <translation>لم يُحذف: عدّل شخص آخر العنصر في الأثناء.</translation>
    </message>
</context>
<context>
    <name>WaitingMark</name>
    <message>
        <source>Waiting to be sent</source>
        <extracomment>The quiet mark of a card whose change or deletion is kept on the device until it can be sent.</extracomment>
        <translation>في انتظار الإرسال</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a card&apos;s description, then the note that it waits to be sent</comment>
        <translation>%1، %2</translation>
    </message>
</context>
<context>
    <name>WordScramble</name>
    <message>
        <source>Tunisian Word Scramble</source>
        <translation>الكلمات المبعثرة التونسية</translation>
    </message>
    <message>
        <source>Unscramble the letters to find Tunisian-themed words!</source>
        <translation>رتّب الحروف لتجد كلمات عن تونس!</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>ابدأ اللعبة</translation>
    </message>
    <message>
        <source>Scrambled letters: %1</source>
        <translation>الحروف المبعثرة: %1</translation>
    </message>
    <message>
        <source>Your guess...</source>
        <translation>إجابتك...</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>أرسل</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>تخطَّ</translation>
    </message>
    <message>
        <source>Next Word</source>
        <translation>الكلمة التالية</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>انتهت اللعبة!</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>العب مجددًا</translation>
    </message>
</context>
<context>
    <name>WordScrambleState</name>
    <message>
        <source>Score: %1 / %2</source>
        <translation>النتيجة: %1 / %2</translation>
    </message>
    <message>
        <source>Your final score: %1 out of %2 words correct!</source>
        <translation>نتيجتك النهائية: %1 كلمات صحيحة من %2!</translation>
    </message>
    <message>
        <source>Correct! +10 points</source>
        <translation>إجابة صحيحة! +10 نقاط</translation>
    </message>
    <message>
        <source>Correct! (Practice)</source>
        <translation>إجابة صحيحة! (تمرين)</translation>
    </message>
    <message>
        <source>Incorrect. Try again!</source>
        <translation>إجابة خاطئة. حاول مجددًا!</translation>
    </message>
    <message>
        <source>Skipped. The word was: %1</source>
        <extracomment>%1: the word as written.</extracomment>
        <translation>تمّ التخطّي. الكلمة هي: %1</translation>
    </message>
</context>
</TS>
